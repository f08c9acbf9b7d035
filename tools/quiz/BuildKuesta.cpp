// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the question bank KUESTA.DAT and the explanations file beside it from the readable
// question sources, one per chapter, given in chapter order:
//   build-kuesta KUESTA.DAT KUESTA.EXP capitulo-01.txt ... capitulo-22.txt
// A fault in a source stops the build with a message naming the file and the line.
#include "core/TextFile.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuestionExplanations.h"
#include "quiz/QuestionSource.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

int main(int argc, char** argv) {
    using namespace vendora;
    constexpr int kFirstSource = 3;
    if (argc != kFirstSource + quiz::kChapters) {
        std::cerr << "Uso: build-kuesta BANCO EXPLICACIONES FUENTE_1 ... FUENTE_" << quiz::kChapters << " ("
                  << quiz::kChapters << " ficheros de preguntas, uno por tema, en orden)\n";
        return 2;
    }
    std::vector<quiz::ChapterTest> chapters;
    for (int i = kFirstSource; i < argc; ++i) {
        std::ifstream source(argv[i], std::ios::binary);
        if (!source) {
            std::cerr << argv[i] << ": no se puede abrir el fichero de preguntas\n";
            return 1;
        }
        quiz::SourceParse parsed = quiz::parseQuestionSource(source);
        if (parsed.error) {
            std::cerr << argv[i] << ":" << parsed.error->line << ": error: " << parsed.error->message << '\n';
            return 1;
        }
        chapters.push_back(std::move(parsed.test));
    }
    // The sources were checked field by field; this only guards the writer's own limits, before
    // anything is written.
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (const auto record = quiz::encodeRecord(chapters[i]); !record.error.empty()) {
            std::cerr << argv[i + kFirstSource] << ": error: " << record.error << '\n';
            return 1;
        }
    }
    std::ostringstream explanations;
    if (const std::string error = quiz::writeExplanations(explanations, chapters); !error.empty()) {
        std::cerr << argv[2] << ": error: " << error << '\n';
        return 1;
    }
    std::string failure = core::writeFileAtomically(argv[2], [&](std::ostream& out) { out << explanations.str(); });
    if (!failure.empty()) {
        std::cerr << argv[2] << ": " << failure << '\n';
        return 1;
    }
    failure = core::writeFileAtomically(argv[1], [&](std::ostream& out) { quiz::writeQuestionBank(out, chapters); });
    if (!failure.empty()) {
        std::cerr << argv[1] << ": " << failure << '\n';
        return 1;
    }
    return 0;
}

#pragma once
// Template part of CaseFile.h.

#include <fstream>

namespace vendora::core {

template <typename T>
ReadResult<T> readFile(const std::filesystem::path& path, const std::function<ReadResult<T>(std::istream&)>& reader,
                       FileLimits limits) {
    if (std::optional<FileProblem> problem = checkReadable(path, limits)) return *problem;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileProblem{0, "no se puede abrir el fichero"};
    try {
        ReadResult<T> result = reader(in);
        if (in.bad()) return FileProblem{0, "error de lectura del fichero"};
        return result;
    } catch (const FileFormatError& error) {
        return FileProblem{error.line, error.what()};
    }
}

}  // namespace vendora::core

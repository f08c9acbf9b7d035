// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/ClassCases.h"

#include "core/TextFile.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace vendora::kit {
namespace {

// Students whose files are written at once.
constexpr int kWriters = 8;

// Breaks the paragraph into the lines core::wrapWords gives for a width of 80 and ends each with a
// newline, so the statement reads well in a plain text editor.
std::string wrapped(const std::string& paragraph) {
    std::string text;
    for (const std::string& line : core::wrapWords(paragraph, 80)) text += line + '\n';
    return text;
}

// Two lines and a blank one, for example a student named N with id 12 and the title "Punto muerto"
// with "solución" give "N (12)\nPunto muerto: solución\n\n".
std::string heading(const KitExercise& exercise, const core::Student& student, const char* what) {
    return student.name + " (" + student.id + ")\n" + exercise.title + ": " + what + "\n\n";
}

// Empty on success; otherwise the problem is prefixed with the path in «», so the single error a
// run keeps still names the file that failed.
std::string writeText(const std::filesystem::path& path, const std::string& text) {
    const std::string problem = core::writeFileAtomically(path, [&text](std::ostream& out) { out << text; });
    return problem.empty() ? problem : "«" + path.string() + "»: " + problem;
}

}  // namespace

// The "Fichero del caso" line is added only for exercises with an extension, and it names the same
// ID+extension file that writeClassCases writes next to the statement.
std::string statementText(const KitExercise& exercise, const core::Student& student,
                          const core::PersonalCase& personalCase) {
    std::string text = heading(exercise, student, "caso personal");
    text += wrapped(personalCase.task);
    if (!exercise.extension.empty())
        text += "\nFichero del caso: " + student.id + exercise.extension + " (ábralo en el ejercicio).\n";
    text += "\nDatos:\n" + core::alignedTable(personalCase.data);
    return text;
}

std::string solutionFileText(const KitExercise& exercise, const core::Student& student,
                             const core::PersonalCase& personalCase) {
    return heading(exercise, student, "solución") + core::solutionText(personalCase);
}

// keys must hold one row per student, in the students' order, and one value per exercise column,
// since keys[s][c] is read without a size check; each figure keeps the column's own number of
// decimals.
core::TextTable keyTable(const KitExercise& exercise, const std::vector<core::Student>& students,
                         const std::vector<std::vector<double>>& keys) {
    core::TextTable table;
    core::TableRow header{"id", "nombre"};
    for (const KeyColumn& column : exercise.columns) header.push_back(column.name);
    table.rows.push_back(header);
    for (std::size_t s = 0; s < students.size(); ++s) {
        core::TableRow row{students[s].id, students[s].name};
        for (std::size_t c = 0; c < exercise.columns.size(); ++c)
            row.push_back(core::TableCell::number(keys[s][c], exercise.columns[c].decimals));
        table.rows.push_back(row);
    }
    return table;
}

// Unlike keyTable, the values go out unrounded. The seed is stored with them: studentCase derives
// a case from the exercise name, the seed and the id alone, so the same three regenerate the same
// case.
nlohmann::json keyJson(const KitExercise& exercise, std::uint64_t seed, const std::vector<core::Student>& students,
                       const std::vector<std::vector<double>>& keys) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t s = 0; s < students.size(); ++s) {
        nlohmann::json key = nlohmann::json::object();
        for (std::size_t c = 0; c < exercise.columns.size(); ++c) key[exercise.columns[c].name] = keys[s][c];
        list.push_back({{"id", students[s].id}, {"nombre", students[s].name}, {"key", key}});
    }
    return {{"exercise", exercise.name}, {"seed", seed}, {"students", list}};
}

CasesRun writeClassCases(const KitExercise& exercise, const core::ClassList& list, const std::filesystem::path& folder,
                         std::uint64_t seed, const std::function<bool(int, int)>& progress) {
    CasesRun run;
    std::error_code error;
    // The error_code form does not throw; the is_directory check also catches a path that exists
    // but is not a folder.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        run.error = "«" + folder.string() + "»: no se puede crear la carpeta";
        return run;
    }
    // Each file is synced to the disk before it replaces the old one, which takes milliseconds
    // whatever its size: workers write several students' files at once. A student's files depend
    // on nothing but the student, so the order they are written in changes no byte.
    const int total = static_cast<int>(list.students.size());
    // Sized before the workers start, so each worker fills only its own student's slot by index
    // and no slot is moved while others write.
    std::vector<std::vector<double>> keys(list.students.size());
    // Each fetch-and-increment hands one student to exactly one worker; indexes at or past total
    // end that worker.
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    // finishedWorkers, stop, run and keys are touched only under mutex, except keys slots written
    // by their single owner.
    int finishedWorkers = 0;
    bool stop = false;

    const auto worker = [&] {
        for (;;) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                // Checked before taking a new student, so after an error or a stop no further
                // student is started; a student already being written finishes its files.
                if (stop || !run.error.empty()) break;
            }
            const int index = next++;
            if (index >= total) break;
            const core::Student& student = list.students[static_cast<std::size_t>(index)];
            const core::PersonalCase personalCase = studentCase(exercise, seed, student.id);
            std::vector<std::pair<std::string, std::string>> files;
            if (!exercise.extension.empty()) files.emplace_back(student.id + exercise.extension, personalCase.caseFile);
            files.emplace_back(student.id + "-enunciado.txt", statementText(exercise, student, personalCase));
            files.emplace_back(student.id + "-solucion.txt", solutionFileText(exercise, student, personalCase));
            std::string problem;
            int written = 0;
            // Case file, statement and solution in that order; the first failure skips the rest,
            // and written counts only the files actually replaced, so run.files stays exact after
            // a failure.
            for (const auto& [name, text] : files) {
                problem = writeText(folder / name, text);
                if (!problem.empty()) break;
                ++written;
            }
            {
                const std::lock_guard<std::mutex> lock(mutex);
                run.files += written;
                if (problem.empty()) {
                    keys[static_cast<std::size_t>(index)] = personalCase.key;
                    ++run.students;
                } else if (run.error.empty()) {
                    run.error = problem;
                }
            }
            // Woken after every student so the calling thread can report progress without waiting
            // for all workers.
            changed.notify_all();
        }
        {
            // Counted under the lock and followed by a notify so the waiting loop sees the last
            // worker leave.
            const std::lock_guard<std::mutex> lock(mutex);
            ++finishedWorkers;
        }
        changed.notify_all();
    };

    // At least one worker even for an empty class, so finishedWorkers can reach workerCount and
    // the wait ends: 0 students give 1 worker, 3 give 3, 30 give 8.
    const int workerCount = std::clamp(total, 1, kWriters);
    std::vector<std::thread> workers;
    for (int w = 0; w < workerCount; ++w) workers.emplace_back(worker);
    // Progress is told on the calling thread (the window's bar belongs to it).
    int reported = 0;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // Wakes when there is something new to report or every worker has left.
        changed.wait(lock, [&] { return finishedWorkers == workerCount || run.students > reported; });
        // The lock is released during the callback so workers keep writing while the window
        // updates; reported may then jump, say from 3 to 7 students, in one call.
        if (run.students > reported && progress && !stop && run.error.empty()) {
            reported = run.students;
            lock.unlock();
            const bool goOn = progress(reported, total);
            lock.lock();
            // Workers see stop at their next check; the loop still waits for all of them.
            if (!goOn) stop = true;
            continue;
        }
        // When progress is not told (no callback, stopped, or an error), reported catches up
        // anyway so the wait does not wake again at once for the same count.
        reported = run.students;
        if (finishedWorkers == workerCount) break;
    }
    lock.unlock();
    for (std::thread& thread : workers) thread.join();
    // An error outranks a stop: the run reports the error and stopped stays false.
    if (!run.error.empty()) return run;
    if (stop) {
        run.stopped = true;
        return run;
    }

    // Reached only when every student succeeded, so every keys slot is filled; the JSON is tried
    // only after the CSV was written, and files grows by 2 only when both were.
    run.error = writeText(folder / kKeyCsvName, core::toCsv(keyTable(exercise, list.students, keys)));
    if (run.error.empty())
        run.error = writeText(folder / kKeyJsonName, keyJson(exercise, seed, list.students, keys).dump(2) + "\n");
    if (run.error.empty()) run.files += 2;
    return run;
}

}  // namespace vendora::kit

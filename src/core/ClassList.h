// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's class list: a CSV file whose header names at least the columns `id` and `nombre`
// (any order, other columns ignored), one student a line. Ids are unique and 1 to 40 letters,
// digits, "-" or "_", since each becomes the name of the student's files.

#include "core/CaseFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::core {

struct Student {
    std::string id;
    std::string name;
    int line = 0;
};

struct ClassList {
    std::vector<Student> students;  // in the list's order
};

// A list of thousands of students is a few hundred kilobytes.
inline constexpr FileLimits kClassListLimits{16 * 1024 * 1024};

// Whether `id` can name a student's files.
bool usableStudentId(std::string_view id);

// The list in `text`. Refused, naming the line: no `id` or `nombre` column, a line that cannot
// be read (not UTF-8, a quote left open, too few fields), an unusable or repeated id, no student.
ReadResult<ClassList> parseClassList(std::string_view text);
ReadResult<ClassList> readClassList(const std::filesystem::path& path);

}  // namespace vendora::core

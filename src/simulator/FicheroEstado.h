// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state file SGC-03.DAT: the whole EstadoSimulacion, one number a line (CR LF), in this order:
//   t                                    " 3" (a blank where the sign would be)
//   IA(p), p = 0..t                      doubles: "." as decimal point, up to 15 significant digits
//   IE(p), p = 0..t
//   DEC(f, v, p), p = 0..t, v = 1..8, f = 1..3 (firm fastest)     32-bit whole numbers
//   RES(f, v, p), p = 0..t, v = 1..26, f = 1..3                   doubles
// so 1 + 104·(t + 1) lines. Money in internal units (0.006 euro): 1,200 euros is 200000.
// A class's game ("Modo aula", 2 or 3 teams) adds one line, its number of teams; a file without
// it is a game of one student. A class whose teacher switched the explanations off adds a line 0
// after it. Readers that stop after the tables read a class's file too.

#include "core/CaseFile.h"
#include "simulator/Simulacion.h"

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

namespace vendora::simulator {

inline constexpr const char* kStateFileName = "SGC-03.DAT";

void writeState(std::ostream& out, const EstadoSimulacion& state);
// Reads the count (1 to 20) and the periods 0..t; a short or malformed file is refused at the line
// at fault, the count's line when the file holds fewer periods than it says.
core::ReadResult<EstadoSimulacion> readState(std::istream& in);

// The state as the file's text, and back.
std::string stateText(const EstadoSimulacion& state);
core::ReadResult<EstadoSimulacion> stateFromText(const std::string& text);

// The file read whole, or the problem (missing, unreadable, short, malformed).
core::ReadResult<EstadoSimulacion> loadState(const std::filesystem::path& path);
// Writes the file through a temporary file renamed over it: an interruption never leaves half a
// simulation. Empty on success, else why it failed (the old file is then untouched).
std::string saveState(const std::filesystem::path& path, const EstadoSimulacion& state);

}  // namespace vendora::simulator

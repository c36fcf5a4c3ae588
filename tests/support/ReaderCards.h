#pragma once

#include "sim/SimStation.h"

#include <QByteArray>

#include <string>
#include <vector>

// A competitor card: write time (cell 1), number (cell 3), record end index (cell 4), punch records
// from cell 5 on, each as eight hexadecimal digits.
sim::Card CompetitorCard(const std::string &writeTime, const std::string &number, const std::string &index,
                         const std::vector<std::string> &punches = {});

// The body's "&MD5=" digest equals the MD5 of the bytes before it.
bool DigestMatches(const QByteArray &body);

#pragma once

#include "model/LinkReport.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The wire format between the program and the master station.
//
// A command is framed as FD <data bytes> <checksum> FE and carried in a 64-byte HID output report:
// 3F <frame length without the trailer> <frame> and zeros. The station answers with an input report of
// the same shape, which the program reads from offset 2 on as text.

// The command record of one exchange with the master station.
struct TUniCommand {
    uint8_t Start = 0xFD;
    const uint8_t *Data = nullptr; // the caller's data bytes, command code first; not owned
    uint8_t Checksum = 0;
    uint8_t End = 0xFE;
    uint8_t Trailer = 0;
    int32_t Length = 0; // data bytes + 4
};

namespace StationProtocol {
constexpr uint16_t VendorId = 0x2047;
constexpr uint16_t ProductId = 0x0301;

constexpr uint8_t ReportId = 0x3F;
constexpr uint8_t FrameStart = 0xFD;
constexpr std::size_t ReportSize = 64;
constexpr std::size_t ReportHeaderSize = 2; // report ID and frame length; the frame follows
constexpr int ReplyTimeoutMs = 200;
// Input reports drained before a command at most: the length of the kernel's hidraw report queue.
constexpr int MaxStaleReports = 64;

constexpr uint8_t ReadCellCode = 0x01;
constexpr uint8_t WriteCellCode = 0x02;
constexpr uint8_t SignalCode = 0x03;
} // namespace StationProtocol

using HidReport = std::array<uint8_t, StationProtocol::ReportSize>;

// The report that makes the station beep: the framing of the data bytes 03 01.
inline constexpr HidReport SignalReport = {0x3F, 0x05, 0xFD, 0x03, 0x01, 0x04, 0xFE};

// Checksum of n data bytes: the bytes added as signed 8-bit numbers, each carry folded back in. It equals
// the sum modulo 256, except that a running 0x80 followed by a byte 0x80 gives 0xFF.
uint8_t CommandChecksum(const uint8_t *Data, int N);

// A record for n data bytes with its checksum set; the data stay the caller's.
TUniCommand MakeCommand(const uint8_t *Data, int N);

// The record's frame, `Length` bytes: start, data, checksum, end, trailer.
std::vector<uint8_t> SerializeCommand(const TUniCommand &Record);

// The output report carrying a serialized frame; the trailer stays behind.
HidReport OutputReport(std::span<const uint8_t> Frame);

// An input report as text: "XX " for each byte from offset 2 up to `Count` (never past the buffer).
// Empty when `Count` is 2 or less, which includes a time-out (0) and an error (-1).
QString ReplyText(std::span<const uint8_t> Buffer, int Count);

// Reply text positions: frame byte k is the two digits at 3k.
constexpr int ReplyTextByteWidth = 3;
// A cell reply's frame: start, command code, cell index (the bytes that name the command), the cell's
// four bytes; then checksum and end.
constexpr int ReplyNamingBytes = 3;
constexpr int CellReplyFrameBytes = 7;

// Whether a reply text answers the command `Code` on cell `Cell`: its frame bytes 0, 1 and 2 are FD, the
// code and the cell. The checksum and end byte are not examined: a station's reply may stop after the
// value bytes.
bool ReplyAnswers(const QString &Reply, uint8_t Code, uint8_t Cell);

// The fact of one exchange whose write succeeded: the read's count and the reply text it gave, judged
// against the command's code and cell.
LinkResult ReplyResult(int Count, const QString &Reply, uint8_t Code, uint8_t Cell);

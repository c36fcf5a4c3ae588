/*
 * Turns command bytes into a HID report and a reply report back into judged text. On the way out a
 * record is made, serialized to a frame and copied behind the report header; on the way in the
 * bytes become spaced hex text, which is then matched with the command sent. The functions keep no
 * state between calls.
 */
#include "device/CommandFrame.h"

#include "model/HexDigits.h"

#include <algorithm>

uint8_t CommandChecksum(const uint8_t *Data, int N) {
    uint8_t sum = 0;
    for (int i = 0; i < N; ++i) {
        const int s = static_cast<int8_t>(sum) + static_cast<int8_t>(Data[i]); // -256 .. 254
        // Division truncates towards zero, so s / 256 is nonzero only for s = -256, where it adds
        // -1 to 0 and gives 0xFF.
        sum = static_cast<uint8_t>((s & 0xFF) + s / 256);
    }
    return sum;
}

TUniCommand MakeCommand(const uint8_t *Data, int N) {
    TUniCommand record;
    // Only the pointer is stored, so the data must outlive the record's serialization.
    record.Data = Data;
    record.Length = N + 4;
    record.Checksum = CommandChecksum(Data, N);
    return record;
}

std::vector<uint8_t> SerializeCommand(const TUniCommand &Record) {
    // Undoes the + 4 of MakeCommand: start, checksum, end and trailer.
    const int n = Record.Length - 4;
    std::vector<uint8_t> frame(static_cast<std::size_t>(Record.Length));
    frame[0] = Record.Start;
    std::copy_n(Record.Data, n, frame.begin() + 1);
    frame[n + 1] = Record.Checksum;
    frame[n + 2] = Record.End;
    frame[n + 3] = Record.Trailer;
    return frame;
}

HidReport OutputReport(std::span<const uint8_t> Frame) {
    using namespace StationProtocol;
    // The frame must not be empty, or this unsigned subtraction wraps. Data 03 01 make a frame of
    // 6 bytes, of which 5 are carried.
    const std::size_t carried = Frame.size() - 1; // start, data, checksum, end
    HidReport report{};
    report[0] = ReportId;
    report[1] = static_cast<uint8_t>(carried);
    std::copy_n(Frame.begin(), std::min(carried, ReportSize - ReportHeaderSize),
                report.begin() + ReportHeaderSize);
    return report;
}

QString ReplyText(std::span<const uint8_t> Buffer, int Count) {
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    // A negative count is raised to 0 before the comparison; cast directly to an unsigned type it
    // would become huge and pass for a full buffer.
    const auto end = std::min(static_cast<std::size_t>(std::max(Count, 0)), Buffer.size());
    QString text;
    if (end <= StationProtocol::ReportHeaderSize)
        return text;
    text.reserve(static_cast<qsizetype>(3 * (end - StationProtocol::ReportHeaderSize)));
    for (std::size_t i = StationProtocol::ReportHeaderSize; i < end; ++i) {
        text += QChar(Digits[Buffer[i] >> 4]);
        text += QChar(Digits[Buffer[i] & 0x0F]);
        text += QLatin1Char(' ');
    }
    return text;
}

bool ReplyAnswers(const QString &Reply, uint8_t Code, uint8_t Cell) {
    const auto byteAt = [&Reply](int k) { return HexByteAt(Reply, ReplyTextByteWidth * k); };
    return Reply.size() >= ReplyNamingBytes * ReplyTextByteWidth &&
           byteAt(0) == StationProtocol::FrameStart && byteAt(1) == Code && byteAt(2) == Cell;
}

LinkResult ReplyResult(int Count, const QString &Reply, uint8_t Code, uint8_t Cell) {
    // The count is judged first, because an error and a time-out both leave an empty text that
    // would otherwise pass for a foreign reply.
    if (Count < 0)
        return LinkResult::ReadFailed;
    if (Count == 0)
        return LinkResult::TimedOut;
    if (Reply.size() < CellReplyFrameBytes * ReplyTextByteWidth || !ReplyAnswers(Reply, Code, Cell))
        return LinkResult::ForeignReply;
    return LinkResult::Ok;
}

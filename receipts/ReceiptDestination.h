#pragma once

#include <QString>

// Where slips go. Written as one text, in the settings and on the command line:
//   ""  or "off"                 no receipts
//   tcp://host[:port]            raw ESC/POS to a network printer (port 9100 when none is given)
//   /dev/usb/lp0, device:PATH    raw ESC/POS written to a printer's device file
//   a folder (existing, or ending in a separator), pdf:FOLDER   a PDF file per slip
//   raw:NAME                     raw ESC/POS to a printer by name through the Windows spooler
//   NAME, printer:NAME           a system printer by name (the page drawn by the print system)
// A destination is a place to write to: nothing in it is ever run.
struct ReceiptDestination {
    enum class Kind { Off, Network, Device, PdfFolder, SystemPrinter, SpoolerRaw };

    Kind kind = Kind::Off;
    QString target; // host, path or printer name
    quint16 port = 9100;

    static constexpr quint16 RawPort = 9100;

    bool isOff() const { return kind == Kind::Off; }
    bool isRaw() const { return kind == Kind::Network || kind == Kind::Device || kind == Kind::SpoolerRaw; }
    // The text it is written as, which reads back as the same destination.
    QString text() const;
    // In the operator's words: "network printer 192.168.1.20:9100".
    QString description() const;

    bool operator==(const ReceiptDestination &) const = default;
};

struct ParsedDestination {
    ReceiptDestination destination;
    QString problem; // why the text names no destination; empty when it does
};

ParsedDestination ParseReceiptDestination(const QString &text);

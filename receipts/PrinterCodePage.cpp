#include "receipts/PrinterCodePage.h"

#include "receipts/CodePageTables.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

struct PageName {
    PrinterCodePage page;
    const char *key;
    const char *label;
    int table; // ESC t n
};

// Epson's numbering of the tables, which the ESC/POS printers follow.
constexpr PageName PageNames[] = {
    {PrinterCodePage::Pc858, "cp858", QT_TRANSLATE_NOOP("Receipt", "PC858 (Western Europe, with \u20ac)"), 19},
    {PrinterCodePage::Pc850, "cp850", QT_TRANSLATE_NOOP("Receipt", "PC850 (Western Europe)"), 2},
    {PrinterCodePage::Wpc1252, "cp1252", QT_TRANSLATE_NOOP("Receipt", "Windows-1252 (Western Europe)"), 16},
    {PrinterCodePage::Pc852, "cp852", QT_TRANSLATE_NOOP("Receipt", "PC852 (Central Europe)"), 18},
    {PrinterCodePage::Wpc1250, "cp1250", QT_TRANSLATE_NOOP("Receipt", "Windows-1250 (Central Europe)"), 45},
    {PrinterCodePage::Pc437, "cp437", QT_TRANSLATE_NOOP("Receipt", "PC437 (USA, the usual factory setting)"), 0},
    {PrinterCodePage::Ascii, "ascii", QT_TRANSLATE_NOOP("Receipt", "ASCII only (letters transliterated)"), -1},
};

const PageName &nameOf(PrinterCodePage page) {
    return *std::find_if(std::begin(PageNames), std::end(PageNames),
                         [page](const PageName &name) { return name.page == page; });
}

// Letters that do not decompose into an ASCII letter and a mark, and signs worth spelling out.
constexpr std::pair<char32_t, const char *> Spelled[] = {
    {U'\u00f8', "o"},  {U'\u00d8', "O"},  {U'\u0142', "l"},  {U'\u0141', "L"},   {U'\u0111', "d"},
    {U'\u0110', "D"},  {U'\u00df', "ss"}, {U'\u00e6', "ae"}, {U'\u00c6', "AE"},  {U'\u0153', "oe"},
    {U'\u0152', "OE"}, {U'\u00fe', "th"}, {U'\u00de', "Th"}, {U'\u00f0', "d"},   {U'\u00d0', "D"},
    {U'\u0131', "i"},  {U'\u0127', "h"},  {U'\u0126', "H"},  {U'\u0140', "l"},   {U'\u013f', "L"},
    {U'\u00a0', " "},  {U'\u2018', "'"},  {U'\u2019', "'"},  {U'\u201a', ","},   {U'\u201c', "\""},
    {U'\u201d', "\""}, {U'\u201e', "\""}, {U'\u2013', "-"},  {U'\u2014', "-"},   {U'\u2026', "..."},
    {U'\u20ac', "EUR"}, {U'\u00d7', "x"}, {U'\u00b7', "."},  {U'\u00ab', "\""},  {U'\u00bb', "\""},
};

// The byte of `character` in the table, or 0 when the table has none.
char byteIn(const std::array<char16_t, 128> &upper, char32_t character) {
    if (character > 0xffff)
        return 0;
    const auto found = std::find(upper.begin(), upper.end(), char16_t(character));
    return found == upper.end() ? 0 : char(0x80 + (found - upper.begin()));
}

} // namespace

QString CodePageKey(PrinterCodePage page) {
    return QString::fromLatin1(nameOf(page).key);
}

PrinterCodePage CodePageFromKey(const QString &key) {
    for (const PageName &name : PageNames)
        if (key.compare(QLatin1String(name.key), Qt::CaseInsensitive) == 0)
            return name.page;
    return PrinterCodePage::Pc858;
}

QString CodePageLabel(PrinterCodePage page) {
    return QCoreApplication::translate("Receipt", nameOf(page).label);
}

const std::vector<PrinterCodePage> &AllCodePages() {
    static const std::vector<PrinterCodePage> pages = [] {
        std::vector<PrinterCodePage> all;
        for (const PageName &name : PageNames)
            all.push_back(name.page);
        return all;
    }();
    return pages;
}

int EscPosTableNumber(PrinterCodePage page) {
    return nameOf(page).table;
}

QString AsciiFor(char32_t character) {
    if (character < 0x80)
        return QString(QChar(char16_t(character)));
    for (const auto &[spelled, ascii] : Spelled)
        if (spelled == character)
            return QString::fromLatin1(ascii);
    // A letter with marks: its base letter.
    QString ascii;
    const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KD);
    for (QChar part : decomposed)
        if (part.unicode() >= 0x20 && part.unicode() < 0x7f)
            ascii += part;
    return ascii;
}

QByteArray EncodeForPrinter(const QString &text, PrinterCodePage page) {
    const std::array<char16_t, 128> *upper = UpperHalfOf(page);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (character < 0x20 || character == 0x7f || (character >= 0x80 && character < 0xa0)) {
            bytes += ' ';
        } else if (character < 0x7f) {
            bytes += char(character);
        } else if (const char byte = upper ? byteIn(*upper, character) : 0) {
            bytes += byte;
        } else {
            const QString ascii = AsciiFor(character);
            bytes += ascii.isEmpty() ? QByteArray("?") : ascii.toLatin1();
        }
    }
    return bytes;
}

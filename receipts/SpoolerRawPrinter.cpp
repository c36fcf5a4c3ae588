/*
 * Sends bytes to a named Windows printer as one raw spooler document; on other platforms it only
 * returns a problem. The calls have a fixed order: open the printer, start the document, start the
 * page, write, then end page and document. PrinterHandle closes the printer on every way out.
 */
#include "receipts/SpoolerRawPrinter.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <winspool.h>

#include <string>

namespace {

// Windows keeps one last error per thread and later calls may overwrite it, so this has to be
// called straight after the failure.
QString lastError() {
    return qt_error_string(int(GetLastError()));
}

class PrinterHandle {
public:
    explicit PrinterHandle(const QString &name) {
        // OpenPrinterW takes a pointer to non-const characters, hence the local copy of the name.
        std::wstring wide = name.toStdWString();
        if (!OpenPrinterW(wide.data(), &handle_, nullptr))
            handle_ = nullptr;
    }
    ~PrinterHandle() {
        if (handle_)
            ClosePrinter(handle_);
    }
    // A copy would close the same handle twice.
    PrinterHandle(const PrinterHandle &) = delete;
    PrinterHandle &operator=(const PrinterHandle &) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

} // namespace

PrintProblem SendRawToSpooler(const QString &printerName, const QByteArray &bytes,
                              const QString &documentName) {
    const PrinterHandle printer(printerName);
    if (!printer.get()) {
        const QString reason = lastError();
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the printer \"%1\" cannot be opened (%2)")
                .arg(printerName, reason);
        });
    }
    // info only points into these two strings, so they must outlive the StartDocPrinterW call.
    std::wstring document = documentName.toStdWString();
    std::wstring dataType = L"RAW";
    DOC_INFO_1W info{};
    info.pDocName = document.data();
    info.pOutputFile = nullptr;
    info.pDatatype = dataType.data();
    if (StartDocPrinterW(printer.get(), 1, reinterpret_cast<LPBYTE>(&info)) == 0) {
        const QString reason = lastError();
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the printer \"%1\" takes no document (%2)")
                .arg(printerName, reason);
        });
    }
    DWORD written = 0;
    // The chain stops at the first call that fails, which leaves that call's error as the last
    // one.
    const bool pagePrinted = StartPagePrinter(printer.get()) &&
                             WritePrinter(printer.get(), const_cast<char *>(bytes.constData()), DWORD(bytes.size()),
                                          &written) &&
                             EndPagePrinter(printer.get());
    // Read before EndDocPrinter, which could replace the error. The document is ended whether or
    // not the page went through.
    const QString problem = pagePrinted ? QString() : lastError();
    EndDocPrinter(printer.get());
    if (!pagePrinted)
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the printer \"%1\" failed (%2)").arg(printerName, problem);
        });
    // A successful write may still have taken fewer bytes, so the count is compared as well.
    if (written != DWORD(bytes.size()))
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the printer \"%1\" took %2 of %3 bytes")
                .arg(printerName)
                .arg(written)
                .arg(bytes.size());
        });
    return {};
}

#else

PrintProblem SendRawToSpooler(const QString &printerName, const QByteArray &, const QString &) {
    return Worded([&](Wording wording) {
        return wording
            .translate("Printer", "\"%1\": printing raw to a printer by name needs the Windows spooler; here "
                                  "give its device file or tcp:// address")
            .arg(printerName);
    });
}

#endif

// "Copy to clipboard" and "Save to file" of the Check Units panel. The export does not touch the station;
// it works on whatever the grid holds.
#include "app/CardExport.h"

#include "app/Application.h"
#include "widgets/OutcomeLine.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "app/Unit1.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSaveFile>

// Leaves out a row whose station cell is empty, so the cleared rows below the last record add
// nothing. Cells holding 31 and 10:02:05 become one line with a tab between them.
QStringList PunchListLines(const StringGrid &grid) {
    QStringList lines;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (!grid.Cells(0, row).isEmpty())
            lines << grid.Cells(0, row) + QLatin1Char('\t') + grid.Cells(1, row);
    return lines;
}

// No lines give an empty text, not a lone line end. The line ends are spelled out because
// WriteFileAtomically() opens its file without text mode and writes the bytes unchanged.
QString PunchListText(const QStringList &lines) {
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// QSaveFile writes to a temporary file and only commit() puts it in the target's place, so leaving
// early after a failed open or a short write keeps the old file. Both texts go into one arg()
// call, so that a percent sign in the path is not taken for a place marker.
QString WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QCoreApplication::translate("CardExport", "Cannot create file \"%1\". %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

QString EditorProgram() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Notepad.exe");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

void OpenInEditor(const QString &path) {
    QProcess editor;
    editor.setProgram(EditorProgram());
    editor.setArguments({QDir::toNativeSeparators(path)});
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start();
    // Without the wait, leaving the function would destroy the QProcess and kill an editor still
    // running. -1 sets no time limit, so the caller stands still until the exit; after a failed
    // start the call returns at once.
    editor.waitForFinished(-1);
}

void HideCompletionOnChoice(QFileDialog &dialog) {
    const auto hide = [&dialog] {
        for (const QCompleter *completer : dialog.findChildren<QCompleter *>())
            if (QAbstractItemView *list = completer->popup())
                list->hide();
    };
    // Connected first, so it runs before the slots that act on the choice; and once the dialog is gone,
    // for a list that the folder's late listing opened again.
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog, hide);
    QObject::connect(&dialog, &QDialog::finished, &dialog, hide);
}

QFileDialog *NewSaveDialog(QWidget *parent, const QString &objectName, const QString &nameFilter,
                           const QString &suffix, bool askBeforeReplacing) {
    auto *dialog = new QFileDialog(parent);
    // Has to come before the dialog is handed out: slots run in the order they were connected, and
    // callers can connect theirs only afterwards.
    HideCompletionOnChoice(*dialog);
    dialog->setObjectName(objectName);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(nameFilter);
    dialog->setDefaultSuffix(suffix);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !askBeforeReplacing);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    return dialog;
}

// Serves both buttons: the copy button as sender ends at the clipboard, and another sender goes on
// to the file. Either way Memo2 gets the same list, selected.
void TForm1::CopyCUgridClick(QObject *Sender) {
    const QStringList lines = PunchListLines(*CUgrid);
    Memo2->clear();
    for (const QString &line : lines)
        Memo2->appendPlainText(line);
    Memo2->selectAll();
    const QString text = PunchListText(lines);

    const qsizetype punches = lines.size();
    if (Sender == CopyCUgrid) {
        QGuiApplication::clipboard()->setText(text);
        OPoutcome->showSucceeded((punches == 1 ? tr("%1 punch copied to the clipboard")
                                               : tr("%1 punches copied to the clipboard"))
                                     .arg(punches));
        return;
    }
    const QString filter = tr("Text files (*.txt)");
    if (!SaveDialog2)
        // The punch list: text files, suffix txt, and no question when a file is replaced.
        SaveDialog2 = NewSaveDialog(this, QStringLiteral("SaveDialog2"), filter, QStringLiteral("txt"), false);
    else if (SaveDialog2->nameFilters() != QStringList{filter})
        SaveDialog2->setNameFilter(filter); // the language changed since it was made
    if (SaveDialog2->exec() != QDialog::Accepted || SaveDialog2->selectedFiles().isEmpty())
        return;
    const QString path = QFileInfo(SaveDialog2->selectedFiles().constFirst()).absoluteFilePath();
    const QString error = WriteFileAtomically(path, text.toLatin1());
    if (!error.isEmpty()) {
        Application::ShowException(error);
        return;
    }
    // The number fills %1 first and the path goes in last, so a path that itself contains %1 is
    // left as it is.
    OPoutcome->showSucceeded((punches == 1 ? tr("%1 punch saved to %2") : tr("%1 punches saved to %2"))
                                 .arg(punches)
                                 .arg(QDir::toNativeSeparators(path)));
    // Comes last, because it returns only once the started program has exited.
    OpenInEditor(path);
}

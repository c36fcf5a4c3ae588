// The punch list export: its text, the clipboard, the saved file and the editor that opens it.
#include "support/CardsModal.h"
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include "widgets/OutcomeLine.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

const QString ThreeRows = QStringLiteral("   Start\t10:00:04\r\n31\t10:15:02\r\n   Finish\t10:42:17\r\n");

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The dialog's button of `role`, or null.
QAbstractButton *ButtonOf(QWidget *dialog, QDialogButtonBox::ButtonRole role) {
    for (const QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == role)
                return button;
    return nullptr;
}

// Taps a button of a modal dialog; a dialog the tap cannot close is rejected, so the test fails, not hangs.
void TapToClose(QWidget *modal, QDialogButtonBox::ButtonRole role) {
    if (!tap(ButtonOf(modal, role)))
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
}

// Names `name` (a path) in the save dialog and taps its Save button; an empty name taps Cancel. The name
// is given to the dialog, not typed: its completer lists folders as they load, which would race the keys.
void AnswerSaveDialog(QWidget *modal, const QString &name) {
    if (!name.isEmpty())
        qobject_cast<QFileDialog *>(modal)->selectFile(name);
    TapToClose(modal, name.isEmpty() ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole);
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A window whose grid holds a list, and a stand-in editor first on PATH that records its arguments.
class CardExport : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        showAndLayOut();
        ASSERT_TRUE(dir.isValid());
        const QString editor = dir.filePath(QStringLiteral("xdg-open"));
        WriteBytes(editor, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + editorRecord().toUtf8() + "'\n");
        QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8() + ':' + savedPath);
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        WindowFixture::TearDown();
    }

    void fillThreeRows() {
        // Rows without a station text are left out; a gap does not end the list.
        setRow(1, QStringLiteral("   Start"), QStringLiteral("10:00:04"));
        setRow(2, QStringLiteral("31"), QStringLiteral("10:15:02"));
        setRow(3, QString(), QStringLiteral("10:20:00"));
        setRow(4, QStringLiteral("   Finish"), QStringLiteral("10:42:17"));
    }
    void setRow(int row, const QString &station, const QString &time) {
        form->CUgrid->setCells(0, row, station);
        form->CUgrid->setCells(1, row, time);
    }

    // "Save to file", answering the dialog with `name` (a path), or cancelling it when `name` is empty.
    void saveAs(const QString &name) {
        WhenModalShown(QStringLiteral("SaveDialog2"),
                       [name](QWidget *modal) { AnswerSaveDialog(modal, name); });
        ASSERT_TRUE(tap(form->SaveCUgrid));
    }

    QString editorRecord() const { return dir.filePath(QStringLiteral("editor-arguments")); }
    // The editor's argument count and arguments, one a line; empty when it was not started.
    QByteArray editorArguments() const {
        return QFile::exists(editorRecord()) ? FileBytes(editorRecord()) : QByteArray();
    }

    QTemporaryDir dir;
    QByteArray savedPath;
};

TEST_F(CardExport, ClipboardGetsThePunchListEveryTime) {
    fillThreeRows();
    for (int click = 0; click < 2; ++click) {
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(tap(form->CopyCUgrid));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), ThreeRows);
        // The buffer is cleared before it is filled again.
        EXPECT_EQ(form->Memo2->toPlainText(),
                  QStringLiteral("   Start\t10:00:04\n31\t10:15:02\n   Finish\t10:42:17"));
        EXPECT_EQ(form->OPoutcome->text(), QStringLiteral("3 punches copied to the clipboard"));
    }
    EXPECT_TRUE(editorArguments().isEmpty());
}

TEST_F(CardExport, LastGridRowIsListedAndEmptyGridGivesEmptyText) {
    ASSERT_TRUE(tap(form->CopyCUgrid));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    EXPECT_EQ(form->Memo2->toPlainText(), QString());

    setRow(form->CUgrid->RowCount() - 1, QStringLiteral("243"), QStringLiteral("0C:00:01"));
    ASSERT_TRUE(tap(form->CopyCUgrid));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("243\t0C:00:01\r\n"));
    EXPECT_EQ(form->OPoutcome->text(), QStringLiteral("1 punch copied to the clipboard"));
}

TEST_F(CardExport, SaveReplacesTheFileWithoutAskingAndOpensTheEditor) {
    fillThreeRows();
    const QString path = dir.filePath(QStringLiteral("punches.txt"));
    WriteBytes(path, QByteArray(500, 'x'));
    saveAs(path);
    EXPECT_EQ(FileBytes(path), ThreeRows.toLatin1());
    EXPECT_EQ(editorArguments(), "1\n" + path.toUtf8() + "\n");
    EXPECT_EQ(form->OPoutcome->text(), QStringLiteral("3 punches saved to ") + QDir::toNativeSeparators(path));
}

TEST_F(CardExport, NameWithoutExtensionGetsTxt) {
    fillThreeRows();
    saveAs(dir.filePath(QStringLiteral("list")));
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    EXPECT_EQ(FileBytes(path), ThreeRows.toLatin1());
    EXPECT_EQ(editorArguments(), "1\n" + path.toUtf8() + "\n");
}

TEST_F(CardExport, PathWithBlanksAndShellCharactersIsOneArgument) {
    fillThreeRows();
    const QString path = dir.filePath(QStringLiteral("a b; $(touch pwned) 'c'.txt"));
    saveAs(path);
    EXPECT_EQ(FileBytes(path), ThreeRows.toLatin1());
    EXPECT_EQ(editorArguments(), "1\n" + path.toUtf8() + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

TEST_F(CardExport, EmptyGridSavesAnEmptyFile) {
    const QString path = dir.filePath(QStringLiteral("empty.txt"));
    saveAs(path);
    EXPECT_EQ(FileBytes(path), QByteArray());
    EXPECT_EQ(editorArguments(), "1\n" + path.toUtf8() + "\n");
}

TEST_F(CardExport, MissingEditorLeavesTheFileSaved) {
    qputenv("PATH", dir.path().toUtf8());
    QFile::remove(dir.filePath(QStringLiteral("xdg-open")));
    fillThreeRows();
    const QString path = dir.filePath(QStringLiteral("punches.txt"));
    saveAs(path);
    EXPECT_EQ(FileBytes(path), ThreeRows.toLatin1());
    EXPECT_TRUE(editorArguments().isEmpty());
}

TEST_F(CardExport, CancelledDialogWritesNothing) {
    fillThreeRows();
    saveAs(QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("xdg-open")});
    EXPECT_EQ(form->OPoutcome->text(), QString()) << "nothing was saved";
    EXPECT_TRUE(editorArguments().isEmpty());
}

TEST_F(CardExport, UnwritablePathShowsTheErrorAndGoesOn) {
    fillThreeRows();
    const QString path = dir.filePath(QStringLiteral("no-such-folder/punches.txt"));
    QString shown;
    WhenModalShown(QStringLiteral("SaveDialog2"), [&](QWidget *modal) {
        WhenModalShown(QStringLiteral("ExceptionDisplay"), [&shown](QWidget *box) {
            shown = qobject_cast<QMessageBox *>(box)->text();
            TapToClose(box, QDialogButtonBox::AcceptRole);
        });
        AnswerSaveDialog(modal, path);
    });
    ASSERT_TRUE(tap(form->SaveCUgrid));
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(path))) << shown.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(editorArguments().isEmpty());

    // The window goes on working.
    ASSERT_TRUE(tap(form->CopyCUgrid));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ThreeRows);
}

} // namespace

#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;
class StringGrid;

// A path typed with the dialog's completion list open: the list goes when a file is chosen, before what the
// choice sets off (a question over the window) shows, so that it cannot swallow the next tap.
void HideCompletionOnChoice(QFileDialog &dialog);

// A save dialog of the program (Qt's own, never the platform's): one file, of `nameFilter`, given
// `suffix` when typed without one. It asks before a file is replaced unless told not to.
QFileDialog *NewSaveDialog(QWidget *parent, const QString &objectName, const QString &nameFilter,
                           const QString &suffix, bool askBeforeReplacing = true);

// The punch list: one line per grid row that names a station, station text, tab, time text.
QStringList PunchListLines(const StringGrid &grid);
// The lines as the clipboard and the file get them: every line, the last included, ends with CR LF.
QString PunchListText(const QStringList &lines);

// Replaces the file at `path` with `bytes` in one step (a partly written file never takes its place).
// Returns the error text, empty on success.
QString WriteFileAtomically(const QString &path, const QByteArray &bytes);

// The plain-text editor that opens a saved list: the path is its one argument, no shell between.
QString EditorProgram();
// Starts the editor on `path` and waits until it exits. An editor that cannot be started is ignored.
void OpenInEditor(const QString &path);

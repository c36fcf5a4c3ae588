#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <initializer_list>

// Reads an IOF XML 3.0 file from outside (course data, start and entry lists) with the guard every such
// file gets: no document type declaration is ever accepted (so no DTD and no entity, internal or
// external, is loaded), files too large or nested too deeply are refused, and the root must be one of the
// kinds the caller reads, in the 3.0 namespace. The caller walks the elements by their path below the
// document; elements of other namespaces stand in the path as "".
namespace IofFileGuard {

constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
constexpr int MaxDepth = 64;

inline const QString IofNamespace = QStringLiteral("http://www.orienteering.org/datastandard/3.0");

// The bytes of the file at `path`; empty with `error` set when it cannot be read or is too large. Every
// reason is in the operator's language.
QByteArray ReadFile(const QString &path, QString &error);
// The reason a document of `size` bytes is refused; empty when it is not.
QString SizeProblem(qint64 size);

class Reader {
public:
    enum class Step { ElementStart, ElementEnd, Text, Done, Failed };

    // `roots`: the root elements accepted; `kind`: their name in a refusal ("course data"), translated.
    Reader(const QByteArray &xml, const QStringList &roots, const QString &kind);

    // The next step. At ElementStart the element is the last of path(); at ElementEnd too, and it leaves
    // the path at the following step. Failed: error() tells why, and every later step fails too.
    Step next();
    const QStringList &path() const { return path_; }
    // Whether the open elements are exactly `names`, from the root down.
    bool at(std::initializer_list<const char *> names) const;
    QString attribute(const char *name) const;
    QStringView text() const { return xml_.text(); }
    QString root() const { return path_.isEmpty() ? root_ : path_.first(); }
    QString error() const { return error_; }
    // Stops the reading with a reason of the caller's own (a count over its limit).
    Step fail(const QString &reason);

private:
    bool checkRoot();

    QXmlStreamReader xml_;
    QStringList roots_;
    QString kind_;
    QStringList path_;
    QString root_;
    bool popPending_ = false;
    QString error_;
};

} // namespace IofFileGuard

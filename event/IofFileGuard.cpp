/*
 * Hands an XML document to its caller step by step and stops for good at the first thing it
 * refuses. Size is checked before parsing, while next() checks the document type, depth and root
 * as the parser reaches them. All refusals meet in error_: once it is set, next() returns Failed
 * without touching the parser. The caller loops on next() and looks at the path, attributes and
 * text between the calls.
 */
#include "event/IofFileGuard.h"

#include <QCoreApplication>
#include <QFile>

namespace IofFileGuard {

// A document of exactly 33,554,432 bytes passes; one byte more is refused, with the limit shown as
// 32 MB.
QString SizeProblem(qint64 size) {
    if (size <= MaxFileBytes)
        return QString();
    return QCoreApplication::translate("Import", "the file is larger than %1 MB")
        .arg(MaxFileBytes / (1024 * 1024));
}

QByteArray ReadFile(const QString &path, QString &error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("Import", "the file cannot be read (%1)").arg(file.errorString());
        return QByteArray();
    }
    error = SizeProblem(file.size());
    if (!error.isEmpty())
        return QByteArray();
    // One byte past the limit tells a file too large whose size the system does not report.
    QByteArray bytes = file.read(MaxFileBytes + 1);
    error = SizeProblem(bytes.size());
    return error.isEmpty() ? bytes : QByteArray();
}

// The size is checked here too, since the bytes need not come from ReadFile. An oversized document
// is replaced by an empty one and error_ is set from the start, so the first next() already fails.
Reader::Reader(const QByteArray &xml, const QStringList &roots, const QString &kind)
    : xml_(SizeProblem(xml.size()).isEmpty() ? xml : QByteArray()), roots_(roots), kind_(kind),
      error_(SizeProblem(xml.size())) {}

bool Reader::at(std::initializer_list<const char *> names) const {
    if (path_.size() != static_cast<qsizetype>(names.size()))
        return false;
    qsizetype i = 0;
    for (const char *name : names)
        if (path_.at(i++) != QLatin1String(name))
            return false;
    return true;
}

// Has a value only while the reader stands at ElementStart; an absent attribute reads as empty.
QString Reader::attribute(const char *name) const {
    return xml_.attributes().value(QLatin1String(name)).toString();
}

// The first reason stands, so a later failure cannot hide the cause.
Reader::Step Reader::fail(const QString &reason) {
    if (error_.isEmpty())
        error_ = reason;
    return Step::Failed;
}

bool Reader::checkRoot() {
    const QString name = xml_.name().toString();
    const QString space = xml_.namespaceUri().toString();
    if (space != IofNamespace) {
        if (space.isEmpty())
            fail(QCoreApplication::translate("Import",
                                             "not IOF XML 3.0: the root element %1 has no namespace (IOF "
                                             "XML 2.0 or another format)")
                     .arg(name));
        else
            fail(QCoreApplication::translate("Import",
                                             "not IOF XML 3.0: the root element %1 is in the namespace %2")
                     .arg(name, space));
        return false;
    }
    const QString version = attribute("iofVersion");
    if (version != QLatin1String("3.0")) {
        fail(QCoreApplication::translate("Import", "not IOF XML 3.0: iofVersion is \"%1\"").arg(version));
        return false;
    }
    if (!roots_.contains(name)) {
        fail(QCoreApplication::translate("Import", "not %1: the file is an IOF %2").arg(kind_, name));
        return false;
    }
    // Kept apart from path_, which is empty again once the root has closed, so root() still
    // answers after Done.
    root_ = name;
    return true;
}

Reader::Step Reader::next() {
    if (!error_.isEmpty())
        return Step::Failed;
    // The ended element is removed only now, so that at ElementEnd the caller could still match it
    // with at().
    if (popPending_) {
        path_.removeLast();
        popPending_ = false;
    }
    while (!xml_.atEnd()) {
        switch (xml_.readNext()) {
        case QXmlStreamReader::DTD:
            return fail(QCoreApplication::translate("Import",
                                                    "the file has a document type declaration, which IOF "
                                                    "XML never has; it is not read"));
        case QXmlStreamReader::StartElement:
            // Tested before the element is added: with 64 open, the next one is refused and path_
            // never exceeds 64.
            if (path_.size() >= MaxDepth)
                return fail(QCoreApplication::translate("Import", "the file nests elements deeper than %1 levels")
                                .arg(MaxDepth));
            if (path_.isEmpty() && !checkRoot())
                return Step::Failed;
            path_ << (xml_.namespaceUri() == IofNamespace ? xml_.name().toString() : QString());
            return Step::ElementStart;
        case QXmlStreamReader::EndElement:
            popPending_ = true;
            return Step::ElementEnd;
        case QXmlStreamReader::Characters:
            return Step::Text;
        default:
            break;
        }
    }
    // A parse error also ends the loop above, so it must be told apart from a normal end here.
    if (xml_.hasError())
        return fail(QCoreApplication::translate("Import", "not XML: %1 at line %2")
                        .arg(xml_.errorString())
                        .arg(xml_.lineNumber()));
    return Step::Done;
}

} // namespace IofFileGuard

/*
 * Reads either a start list or an entry list into one flat list of entries, in a single pass.
 * startElement adds an entry when its element opens, and endElement fills the newest one leaf by
 * leaf, so nothing is left to build after the stream ends. The two formats differ mainly in where
 * the class stands: around the entries in a start list, inside each entry in an entry list. Flags
 * keep the first event, class and start when several are given. The functions after the reader
 * work on finished entries and report on classes and on cards used more than once.
 */
#include "event/EntryListReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace EntryListReader {

namespace {

constexpr int MaxTextLength = 200;
// Further cards of an entry are ignored without an error.
constexpr int MaxCardsPerEntry = 10;

enum class Leaf { None, EventName, PersonId, Family, Given, Organisation, Card, Bib, StartTime, ClassId, ClassName, EntryId };

// A number as the reader reads it from cell 3: decimal without leading zeros. Other texts stay as given.
QString numberText(const QString &text) {
    // Eighteen digits always fit in 64 bits, so the conversion below cannot overflow; longer texts
    // are returned as given.
    bool digits = !text.isEmpty() && text.size() <= 18;
    for (QChar c : text)
        digits = digits && c.isDigit() && c.unicode() < 128;
    return digits ? QString::number(text.toLongLong()) : text;
}

// Holds the state of one pass. The entry being read is list_.entries.back(), and the seen flags
// for class and start belong to that entry.
class Reader {
public:
    explicit Reader(const QByteArray &xml)
        : xml_(xml, {QStringLiteral("StartList"), QStringLiteral("EntryList")},
               QCoreApplication::translate("Entries", "a start list or an entry list")) {}

    EntryList read();

private:
    bool startElement();
    void endElement();
    // How deep the entry element lies (2 in an EntryList, 3 in a StartList); 0 outside one.
    int entryDepth() const;
    Leaf leafAt() const;

    IofFileGuard::Reader xml_;
    EntryList list_;
    Leaf leaf_ = Leaf::None;
    QString text_;
    bool eventSeen_ = false;
    QString classId_;   // of the StartList's ClassStart being read
    QString className_;
    bool startSeen_ = false; // the entry's first Start has ended: later ones are other races
    bool classSeen_ = false; // the EntryList entry's first Class has ended
    QStringList bibCards_;   // the StartList entry's cards in its first Start
};

// Answers for the entry element itself and for everything inside it. A path as long as the
// returned depth is therefore the entry's own tag, and one longer by one is its direct child;
// startElement and endElement both use this.
int Reader::entryDepth() const {
    const QStringList &path = xml_.path();
    if (path.size() >= 2 && path.at(1) == QLatin1String("PersonEntry") && path.at(0) == QLatin1String("EntryList"))
        return 2;
    if (path.size() >= 3 && path.at(1) == QLatin1String("ClassStart") && path.at(2) == QLatin1String("PersonStart"))
        return 3;
    return 0;
}

Leaf Reader::leafAt() const {
    const QStringList &path = xml_.path();
    if (path.size() == 3 && path.at(1) == QLatin1String("Event") && path.at(2) == QLatin1String("Name"))
        return eventSeen_ ? Leaf::None : Leaf::EventName;
    // The class of a whole ClassStart, which lies outside any entry; other children of this Class
    // are ignored.
    if (path.size() == 4 && path.at(1) == QLatin1String("ClassStart") && path.at(2) == QLatin1String("Class"))
        return path.at(3) == QLatin1String("Id") ? Leaf::ClassId
               : path.at(3) == QLatin1String("Name") ? Leaf::ClassName
                                                     : Leaf::None;
    const int depth = entryDepth();
    if (depth == 0)
        return Leaf::None;
    // The path below the entry, such as "Person/Name/Family", lets both formats share the tests
    // for person and organisation although their entries lie at different depths.
    const QString rel = path.mid(depth).join(QLatin1Char('/'));
    const bool entryList = depth == 2;
    if (rel == QLatin1String("Person/Id"))
        return Leaf::PersonId;
    if (rel == QLatin1String("Person/Name/Family"))
        return Leaf::Family;
    if (rel == QLatin1String("Person/Name/Given"))
        return Leaf::Given;
    if (rel == QLatin1String("Organisation/Name"))
        return Leaf::Organisation;
    if (entryList) {
        if (rel == QLatin1String("ControlCard"))
            return Leaf::Card;
        if (rel == QLatin1String("Id"))
            return Leaf::EntryId;
        if (classSeen_)
            return Leaf::None;
        return rel == QLatin1String("Class/Id") ? Leaf::ClassId
               : rel == QLatin1String("Class/Name") ? Leaf::ClassName
                                                    : Leaf::None;
    }
    // Tested before startSeen_, since the entry's Id stands outside its Start and must be read
    // wherever it comes.
    if (rel == QLatin1String("EntryId"))
        return Leaf::EntryId;
    if (startSeen_)
        return Leaf::None;
    return rel == QLatin1String("Start/ControlCard") ? Leaf::Card
           : rel == QLatin1String("Start/BibNumber") ? Leaf::Bib
           : rel == QLatin1String("Start/StartTime") ? Leaf::StartTime
                                                      : Leaf::None;
}

// Opens an entry at its own start tag, or forgets the previous class at a new ClassStart, then
// notes the leaf. Returns false only when MaxEntries is already reached.
bool Reader::startElement() {
    const QStringList &path = xml_.path();
    if (entryDepth() == static_cast<int>(path.size())) {
        if (static_cast<int>(list_.entries.size()) >= MaxEntries) {
            xml_.fail(QCoreApplication::translate("Entries", "the file lists more than %1 entries")
                          .arg(MaxEntries));
            return false;
        }
        EventEntry entry;
        // Copied as known at this moment, so in a start list the Class has to come before the
        // PersonStart elements it applies to. An entry list overwrites both fields when the
        // entry's own Class is read.
        entry.classId = classId_;
        entry.className = className_;
        list_.entries.push_back(entry);
        // A new entry may again take its first Start and first Class.
        startSeen_ = classSeen_ = false;
    } else if (path.size() == 2 && path.at(1) == QLatin1String("ClassStart")) {
        // Without this, a ClassStart that has no Class would hand the previous class to its
        // entries.
        classId_.clear();
        className_.clear();
    }
    leaf_ = leafAt();
    text_.clear();
    return true;
}

// Stores a finished leaf, then updates the flags, then completes an entry whose own tag ends. The
// path still includes the element that is ending.
void Reader::endElement() {
    const QString text = text_.trimmed().left(MaxTextLength);
    // Null until the first entry opens. The cases below that use it unchecked belong to leaves
    // inside an entry, for which startElement has already added one.
    EventEntry *entry = list_.entries.empty() ? nullptr : &list_.entries.back();
    switch (leaf_) {
    case Leaf::EventName:
        list_.eventName = text;
        break;
    // Inside an entry the class is the entry's own; outside it belongs to the ClassStart and waits
    // for the entries that follow.
    case Leaf::ClassId:
        (entryDepth() ? entry->classId : classId_) = text;
        break;
    case Leaf::ClassName:
        (entryDepth() ? entry->className : className_) = text;
        break;
    case Leaf::PersonId:
        entry->personId = text;
        break;
    case Leaf::Family:
        entry->family = text;
        break;
    case Leaf::Given:
        entry->given = text;
        break;
    case Leaf::Organisation:
        entry->organisation = text;
        break;
    case Leaf::Card:
        // Compared in its numberText form, so "007" and "7" are one card. This also keeps the
        // numbers within an entry distinct, which SharedNumbers counts on.
        if (!text.isEmpty() && entry->numbers.size() < MaxCardsPerEntry && !entry->numbers.contains(numberText(text)))
            entry->numbers << numberText(text);
        break;
    case Leaf::Bib:
        entry->bibNumber = text;
        break;
    case Leaf::StartTime:
        // A time that cannot be parsed leaves an invalid QDateTime, and the entry is kept.
        entry->start = QDateTime::fromString(text, Qt::ISODateWithMs);
        break;
    case Leaf::EntryId:
        entry->entryId = text;
        break;
    case Leaf::None:
        break;
    }
    const QStringList &path = xml_.path();
    if (path.size() == 2 && path.at(1) == QLatin1String("Event"))
        eventSeen_ = true;
    const int depth = entryDepth();
    // Set when the direct child ends, so that everything inside the first Start or Class is read
    // and later ones are skipped.
    if (depth && static_cast<int>(path.size()) == depth + 1) {
        startSeen_ = startSeen_ || path.last() == QLatin1String("Start");
        classSeen_ = classSeen_ || path.last() == QLatin1String("Class");
    }
    // Runs at the entry's own end tag, when it is certain that no card was given: the bib number
    // then serves as the card number. A bib "0101" gives the number "101", while bibNumber keeps
    // "0101".
    if (depth && static_cast<int>(path.size()) == depth && entry->numbers.isEmpty() && !entry->bibNumber.isEmpty())
        entry->numbers << numberText(entry->bibNumber);
    leaf_ = Leaf::None;
    text_.clear();
}

EntryList Reader::read() {
    using Step = IofFileGuard::Reader::Step;
    for (Step step = xml_.next(); step != Step::Done; step = xml_.next()) {
        // startElement runs only for a start tag, through the short circuit. A failed file gives
        // no entries at all, so a caller never gets part of a list.
        if (step == Step::Failed || (step == Step::ElementStart && !startElement())) {
            list_.error = xml_.error();
            list_.entries.clear();
            return list_;
        }
        if (step == Step::ElementEnd)
            endElement();
        else if (step == Step::Text && leaf_ != Leaf::None)
            text_ += xml_.text();
    }
    // A well-formed file without entries is an error too; the message names the kind of list
    // found.
    if (list_.entries.empty()) {
        list_.error = xml_.root() == QLatin1String("StartList")
                          ? QCoreApplication::translate("Entries", "the start list lists no entries")
                          : QCoreApplication::translate("Entries", "the entry list lists no entries");
        return list_;
    }
    list_.ok = true;
    return list_;
}

} // namespace

EntryList Read(const QByteArray &xml) {
    return Reader(xml).read();
}

EntryList ReadFile(const QString &path) {
    QString error;
    const QByteArray xml = IofFileGuard::ReadFile(path, error);
    if (error.isEmpty())
        return Read(xml);
    EntryList refused;
    refused.error = error;
    return refused;
}

int ClassCount(const std::vector<EventEntry> &entries) {
    QSet<QString> classes;
    // The prefix keeps Ids and names apart, so a class with Id "5" and one merely named "5" count
    // as two. Entries with neither Id nor name share the key "n" and count together as one class.
    for (const EventEntry &entry : entries)
        classes.insert(entry.classId.isEmpty() ? QLatin1Char('n') + entry.className : QLatin1Char('i') + entry.classId);
    return static_cast<int>(classes.size());
}

// Counts each number over all entries; as an entry from Read does not repeat a number, a count
// above one means different entries share it.
QStringList SharedNumbers(const std::vector<EventEntry> &entries) {
    QHash<QString, int> uses;
    for (const EventEntry &entry : entries)
        for (const QString &number : entry.numbers)
            ++uses[number];
    std::vector<QString> shared;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (it.value() > 1)
            shared.push_back(it.key());
    // The hash has no fixed order, so the result is sorted. Shorter texts go first, which puts
    // numbers without leading zeros in numeric order: 9 before 10, where plain text order would
    // reverse them.
    std::sort(shared.begin(), shared.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return QStringList(shared.begin(), shared.end());
}

QString Summary(const EntryList &list) {
    const auto counted = [](qint64 count, const QString &one, const QString &many) {
        return (count == 1 ? one : many).arg(count);
    };
    const QString event = list.eventName.isEmpty()
                              ? QCoreApplication::translate("Entries", "an event without a name")
                              : list.eventName;
    // One arg call fills in all three texts together, so a "%" in the event's name is not mistaken
    // for a marker.
    QString line = QCoreApplication::translate("Entries", "%1 in %2 from %3")
                       .arg(counted(static_cast<qint64>(list.entries.size()),
                                    QCoreApplication::translate("Entries", "%1 entry"),
                                    QCoreApplication::translate("Entries", "%1 entries")),
                            counted(ClassCount(list.entries), QCoreApplication::translate("Entries", "%1 class"),
                                    QCoreApplication::translate("Entries", "%1 classes")),
                            event);
    const qsizetype shared = SharedNumbers(list.entries).size();
    // The note on shared cards wraps the finished line and appears only when there are some.
    if (shared > 0)
        line = QCoreApplication::translate("Entries", "%1, %2 given to two entries")
                   .arg(line, counted(shared, QCoreApplication::translate("Entries", "%1 card"),
                                      QCoreApplication::translate("Entries", "%1 cards")));
    return line;
}

} // namespace EntryListReader

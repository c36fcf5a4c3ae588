/*
 * Builds cards cell by cell for the reader tests and checks the digest that closes a posted body.
 */
#include "support/ReaderCards.h"

#include <QCryptographicHash>

sim::Card CompetitorCard(const std::string &writeTime, const std::string &number, const std::string &index,
                         const std::vector<std::string> &punches) {
    sim::Card card;
    card.set(1, writeTime);
    card.set(3, number);
    card.set(4, index);
    int cell = 5;
    for (const std::string &punch : punches)
        card.set(cell++, punch);
    return card;
}

bool DigestMatches(const QByteArray &body) {
    const qsizetype at = body.lastIndexOf("&MD5=");
    if (at < 0)
        return false;
    const QByteArray digest = body.mid(at + 5);
    // toHex() writes lower case, so an upper-case digest does not match, nor does one with
    // anything after it.
    return digest.size() == 32 &&
           digest == QCryptographicHash::hash(body.left(at), QCryptographicHash::Md5).toHex();
}

// Posting a reader result: the result of the reader page handed to the outbox, which keeps and posts it.
#include "app/Unit1.h"
#include "model/TimeSource.h"

#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "reader/ResultBody.h"
#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"
#include "operations/Services.h"
#include "widgets/ReplyView.h"

#include <QLineEdit>
#include <QTextBrowser>

#include <algorithm>

void TForm1::SubmitResult() {
    showReaderStatus(Sending);
    // Kept before it is posted; the outbox signs it with the password of the moment it goes out.
    services_.outbox().submit(TimeSource::Now(), LastCard, ERnumber->text(), listedPunches());
}




#pragma once
#include "Database.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QVariant>
#include <postgres_ext.h>
#include <vector>

// Values as the server writes them in its text form (ISO dates, bytea in hex or escape
// form), read into the module's types.
namespace db {

// The module's type of a column of the given PostgreSQL type.
FieldType typeOfOid(Oid oid);

// A non-null value of len bytes in the server's text form, as a value of type t. A date
// or timestamp is the wall-clock time it reads in `zone`, the system's (as
// DayMemo::systemZone reads it).
QVariant parseServerValue(FieldType t, const char *s, int len, const QTimeZone &zone);

// The system's zone, in which a connection's statements read the server's dates and
// timestamps, and the midnights of the days they have read in it. Reading the system's
// zone looks at its files when TZ is not set (three stat calls, 10 to 30 us a reading
// here): it is read again at once when TZ changes, and otherwise at most once a second.
// A day's midnight depends only on the day and the zone's rules, and the same few
// thousand days come back in every list and every statement of a session: each is
// converted once while the zone stays the same (a conversion through the zone's rules
// costs about half a microsecond, a lookup a tenth of that). Used on its connection's
// thread, as the connection is.
class DayMemo {
public:
    // The system's zone, and in `generation` the memo's generation for it (0: none, when
    // the system names no valid zone). Another zone than the last empties the memo. A zone
    // of one offset for all time and no summer time comes as Qt's zone of that offset: the
    // same rules, applied without searching the zone's file at every timestamp.
    QTimeZone systemZone(quint64 *generation);
    // The date or timestamp at s, of type t, in `zone`, the zone of `generation`: a day's
    // midnight ("yyyy-MM-dd", alone or followed by " 00:00:00") from the memo; any other
    // value, or any value when that generation is not the memo's, read directly.
    QVariant value(quint64 generation, FieldType t, const char *s, int len, const QTimeZone &zone);

private:
    // A day's midnight, kept in the slot its date gives (direct-mapped: a day found in one
    // comparison; another day of the same slot takes its place). As a QDateTime rather than
    // the QVariant handed out: 16 bytes a slot, the whole memo within a core's first cache.
    struct Day {
        int key = 0; // yyyymmdd; 0: none
        QDateTime value;
    };
    static constexpr size_t Slots = 2048;
    QTimeZone m_zone;          // the system's, as last read
    QTimeZone m_reading;       // the same rules, as the memo reads them (readingZone)
    QByteArray m_tz;           // TZ when the zone was read
    QElapsedTimer m_read;      // since the zone was read
    quint64 m_generation = 0;
    std::vector<Day> m_days;   // Slots of them once a day is read
};

} // namespace db

#pragma once
#include "Database.h"

namespace db { class UpdateSql; }

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Query;
class UpdateSql;

// One named parameter of a query: a value with the type it is bound as.
class Param {
public:
    explicit Param(const QString &name = {}) : m_name(name) {}
    QString name() const { return m_name; }
    FieldType type() const { return m_type; }
    QVariant value() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }

    void setAsFloat(double v) { set(v, FieldType::Float); }
    void setAsInteger(int v) { set(v, FieldType::Integer); }
    void setAsString(const QString &v) { set(v, FieldType::String); }
    void setAsDateTime(const QDateTime &v) { set(v, FieldType::DateTime); }
    void setAsDate(const QDateTime &v) { set(v, FieldType::Date); }
    void setAsBoolean(bool v) { set(v, FieldType::Boolean); }
    void setAsBlob(const QByteArray &v) { set(v, FieldType::Blob); }
    // A value of any kind, bound by its own type (a double as a number, a text as text...).
    void setValue(const QVariant &v);
    // Null, keeping the type the parameter was bound as.
    void clear() { m_value = QVariant(); }

private:
    void set(const QVariant &v, FieldType t) { m_value = v; m_type = t; }
    QString m_name;
    QVariant m_value;
    FieldType m_type = FieldType::Unknown;
};

// A column of a query's result, read and written on the current record.
class Field {
public:
    Field(Query *q, int index, const QString &name, FieldType type)
        : m_query(q), m_index(index), m_name(name), m_type(type) {}
    QString fieldName() const { return m_name; }
    int index() const { return m_index; }
    FieldType dataType() const { return m_type; }
    // numeric(precision, scale) columns; 0 when the column sets no limit.
    int precision() const { return m_precision; }
    int scale() const { return m_scale; }
    void setSize(int precision, int scale)
    {
        m_precision = precision;
        m_scale = scale;
    }
    bool isBlob() const { return m_type == FieldType::Blob; }

    QVariant value() const;
    QVariant oldValue() const;
    bool isNull() const;
    QString asString() const;   // the text form (empty for null)
    double asFloat() const;     // 0 for null
    int asInteger() const;      // 0 for null
    QDateTime asDateTime() const;
    bool asBoolean() const;
    QByteArray asBytes() const;

    // Writing needs the dataset in insert or edit state. Values are converted to
    // the field's type; an empty text becomes null. A number field takes only a finite
    // number that fits its column: anything else is refused with a message for the
    // user (db::UserError).
    void setValue(const QVariant &v);
    void setAsString(const QString &text);
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(int v) { setValue(v); }
    void setAsDateTime(const QDateTime &v) { setValue(v); }
    void clear() { setValue(QVariant()); }
    // A blob (bytea) written into the record being edited. Only blobs are tracked: a
    // change of any other field shows as value() differing from oldValue().
    bool modified() const;

    // Presentation
    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString &l) { m_label = l; }
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &f) { m_format = f; }
    // The text a grid or label shows: numbers through a mask such as "###,##0.00",
    // dates through a Qt date format, otherwise the text form.
    QString displayText() const { return formatValue(value()); }
    QString formatValue(const QVariant &v) const;

private:
    Query *m_query;
    int m_index;
    QString m_name;
    FieldType m_type;
    QString m_label;
    QString m_format;
    int m_precision = 0;
    int m_scale = 0;
};

// A query dataset: SQL text as lines with named parameters, all rows kept in memory
// with a cursor, the states of a dataset, events, and cached updates written back
// through an UpdateSql.
class Query : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class UpdateKind { Modify, Insert, Delete };
    using Handler = std::function<void(Query &)>;

    explicit Query(QObject *parent = nullptr, const QString &databaseName = QStringLiteral("Data_Base"));
    ~Query() override;

    // Connection
    void setDatabaseName(const QString &alias) { m_databaseName = alias; }
    QString databaseName() const { return m_databaseName; }
    Database *database() const;

    // SQL as lines; any change closes the dataset and renews the parameter list
    // (values of parameters whose names remain are kept).
    QStringList sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    void setSql(const QString &text) { setSql(text.split(QLatin1Char('\n'))); }
    void addSql(const QString &line);
    void clearSql() { setSql(QStringList()); }
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    // Parameters
    Param &paramByName(const QString &name);
    Param *findParam(const QString &name);
    QList<Param> &params() { return m_params; }

    // Opening and running
    void open();
    void close();
    void refresh();              // reopen, staying on the same row number when it still exists
    int execSql();               // runs the statement; returns the rows it touched
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Reading in packets: with n > 0 an opening reads its rows through a server cursor,
    // n at a time, so that a long list shows as soon as its first rows arrive; the next
    // packet comes when a view scrolls to the last row read (fetchMore) or the cursor
    // moves past it, and last() and locate() read the rest first. recordCount() counts
    // the rows read so far: exactly one when the whole result is one row. A cursor needs
    // a transaction: the opening joins the module's read-only one (Database::startReadOnly)
    // when none of the module's or the host's is open (those are used as they are), and
    // the last packet or close() leaves it. While it lasts, the host's statements on the
    // connection run inside it; a list that stays open while the user works elsewhere
    // reads its packets on (DataSetModel::setReadAhead) so that it ends within moments.
    // 0 (the default): every row at the opening.
    void setPacketRecords(int n);
    int packetRecords() const { return m_packetRecords; }
    bool canFetchMore() const { return m_cursorOpen; }
    void fetchMore();            // reads the next packet; throws db::Error
    void fetchAll();             // reads the rows left at once; throws db::Error

    // The rest of a list read in packets, for a statement that walks its order cheaply a
    // packet at a time but whose whole the server reads faster sorted: when the rest is
    // asked for whole (fetchAll(), last(), locate()), `sql` reads the rows after the last
    // one read, in one statement in the cursor's transaction, and the cursor ends. `sql`
    // gives the same columns in the same order; its parameters are the query's, and each
    // :after_<column> is that column's value in the last row read (the text the server
    // sent, or null: cast it to the column's type). Without it the cursor reads the rest.
    // Any change of the SQL drops it.
    void setRestSql(const QStringList &sql) { m_restSql = sql; }
    QStringList restSql() const { return m_restSql; }

    // Fields
    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int i) { return *m_fields.at(size_t(i)); }
    Field *findField(const QString &name);
    Field &fieldByName(const QString &name);
    QStringList fieldNames() const;

    // Cursor
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int recNo() const { return m_cur; } // 0-based, -1 when empty
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    bool locate(const QString &fieldName, const QVariant &value);

    // A value of any row without moving the cursor (for views).
    QVariant valueAt(int row, int col) const;

    // Editing
    void insert();               // a new row before the current one
    void append();               // a new row after the last
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    void checkBrowseMode(); // posts a pending edit

    // Cached updates
    void setCachedUpdates(bool on) { m_cachedUpdates = on; }
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setUpdateObject(UpdateSql *u);
    UpdateSql *updateObject() const { return m_update; }
    bool updatesPending() const;
    void applyUpdates();   // writes every pending change through the update object
    void commitUpdates();  // the pending changes become the rows' original state
    void cancelUpdates();  // every pending change is undone
    enum class RowStatus { Unmodified, Modified, Inserted };
    RowStatus rowStatus() const;
    // The fields of this query that a result also has (by name), with the result's
    // first-row values converted to their types.
    std::vector<std::pair<int, QVariant>> returnedValues(const Result &result) const;
    // A value that another statement of the same save returned for the current row (the
    // row's version after a second update of it): written into the row with the save's
    // own returned values once the save is committed.
    void addReturnedValue(const QString &fieldName, const QVariant &value);

    // Events
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, beforeEdit, afterEdit;
    Handler beforePost, afterPost, beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete, beforeScroll, afterScroll;

    // The current record as the cache holds it (its values, original values and pending
    // change, and the record being edited or inserted). A save that joins a larger
    // transaction empties the cache although that transaction may still be rolled back;
    // putting the state taken before the save back then leaves the record as it was.
    class RecordState;
    RecordState recordState() const;
    // Throws db::Error when the rows are no longer those the state was taken from.
    void restoreRecordState(const RecordState &state);

    // Control of data-aware views
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_controlsDisabled > 0; }

signals:
    // Changes of the rows are announced before they are made and told after, in
    // pairs, so that item models can keep their contract: aboutToReset/dataReset
    // (opened, closed, changes cancelled, views disabled or enabled), rowAboutToBeInserted/
    // rowInserted, rowAboutToBeRemoved/rowRemoved.
    void stateChanged();
    void aboutToReset();
    void dataReset();
    void rowChanged(int row);
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowsAboutToBeFetched(int first, int last); // a packet read
    void rowsFetched();
    void currentChanged(int row);
    void fieldChanged(int row, int column);

protected:
    // Counting what listens to currentChanged, which a walk through the rows emits at every
    // row (a loop over a lookup's rows has no listener, a screen's data source has one).
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    friend class Field;
    friend class UpdateSql;
    // Owns a T that is copied with it, and costs a pointer when there is none.
    template <class T>
    class Deep {
    public:
        Deep() = default;
        Deep(const Deep &o) : m_p(o.m_p ? std::make_unique<T>(*o.m_p) : nullptr) {}
        Deep(Deep &&) noexcept = default;
        Deep &operator=(const Deep &o)
        {
            m_p = o.m_p ? std::make_unique<T>(*o.m_p) : nullptr;
            return *this;
        }
        Deep &operator=(Deep &&) noexcept = default;
        T *get() const { return m_p.get(); }
        T &make()
        {
            if (!m_p)
                m_p = std::make_unique<T>();
            return *m_p;
        }

    private:
        std::unique_ptr<T> m_p;
    };
    // A row of the result, or one inserted by the user. A row read from the server keeps
    // its values where libpq received them (result and index in m_results) and converts
    // a value only when somebody asks for it: a list of thousands holds two numbers a row.
    // Its Values are made once the row is edited (materialize()), and always for an
    // inserted row or the record being edited.
    struct Row {
        struct Values {
            std::vector<QVariant> cur;
            std::vector<QVariant> orig;
            RowStatus status = RowStatus::Unmodified;
            quint64 seq = 0; // order of the first pending change
            std::vector<bool> blobChanged;
            // Values the update statement returned (the new row version), written into
            // the row when the save is committed.
            std::vector<std::pair<int, QVariant>> returned;
        };
        int result = -1;
        int index = -1;
        Deep<Values> values;
        RowStatus status() const { return values.get() ? values.get()->status : RowStatus::Unmodified; }
        quint64 seq() const { return values.get() ? values.get()->seq : 0; }
    };

public:
    class RecordState {
        friend class Query;
        int row = -1;
        int rows = 0;
        State state = State::Inactive;
        Row stored;
        Row buffer;
    };

private:
    std::vector<BoundValue> bindParams(const QStringList &names) const;
    void reparse();
    void ensureActive(const char *what) const;
    void setState(State s);
    void setCurrent(int row, bool notify = true);
    QVariant currentValue(int col) const;
    QVariant originalValue(int col) const;
    void setCurrentValue(int col, const QVariant &v);
    std::vector<std::pair<int, QVariant>> applyRow(UpdateKind kind, const std::vector<QVariant> &cur,
                                                   const std::vector<QVariant> &orig);
    void notifyData();
    void readRows(Result &&r);
    // The value of a column of a row as read (original) or as changed since.
    QVariant stored(const Row &row, int col, bool original = false) const;
    // A non-null value of a column of type t as the server wrote it, dates in zone().
    QVariant converted(FieldType t, const char *s, int len) const;
    // The zone the server's timestamps are read in: the system's, taken at the opening's first date.
    const QTimeZone &zone() const;
    // Fills the row's values from the result it was read into.
    void materialize(Row &row) const;
    Result openCursor(Database *d);
    void insertRow(bool atEnd);
    Result fetchPacket();
    // The rest statement (setRestSql) run after the last row read.
    Result readRest();
    // Rows read after the opening, added at the end.
    void appendRows(Result &&r);
    void endCursor() noexcept;

    QString m_databaseName;
    QStringList m_sql;
    QStringList m_restSql;
    QStringList m_paramOrder;
    QString m_parsedText;
    QList<Param> m_params;
    State m_state = State::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, int> m_fieldIndex; // lower-case field name: index
    mutable QTimeZone m_zone;         // the system's, which the server's timestamps are read in (zone())
    mutable quint64 m_dayGeneration = 0; // the connection's memo of midnights for m_zone (DayMemo)
    // The last value read of each column and the server's text it was read from (a pointer
    // into m_results, which live as long as it): a list repeats a value down a column (the
    // company, the warehouse, a situation, a name, a day), and the same text as the last one
    // read is not converted again. Whether a column repeats is seen in its first values read:
    // one whose values keep changing (a key, a name) reads every value directly, as comparing
    // and keeping them would cost more than it saves; a blob is never kept. Made anew at every
    // opening, emptied at closing.
    struct LastRead {
        enum Mode { Probing, Keeping, Direct };
        static constexpr int Probes = 8;        // values read before a column's mode is decided
        static constexpr int RepeatsToKeep = 2; // repeats among them that keep the last value
        FieldType type = FieldType::Unknown; // the column's, kept beside what is read of it
        Mode mode = Probing;
        int probes = 0;
        int repeats = 0;
        const char *text = nullptr;
        int len = -1;
        QVariant value;
    };
    mutable std::vector<LastRead> m_lastRead;
    std::vector<Result> m_results;    // the opening's results (one per packet read)
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    Row m_buffer;            // the record being inserted or edited
    int m_cur = -1;
    bool m_eof = true, m_bof = true;
    bool m_cachedUpdates = false;
    UpdateSql *m_update = nullptr;
    quint64 m_seq = 0;
    int m_controlsDisabled = 0;
    // Connections to currentChanged made and not yet undone; a disconnection Qt does not
    // name leaves it as it was, so that it may count too many, never too few.
    int m_currentListeners = 0;
    QPointer<Database> m_openOn;
    int m_packetRecords = 0;
    QString m_cursorName;         // this query's own, the same at every opening
    bool m_cursorOpen = false;    // a cursor with rows still to read
    bool m_cursorTransaction = false; // the read-only transaction this query began for it
    std::vector<QPair<QString, QPair<QString, QString>>> m_lastLooks; // field: caption, format
};

// Whether the record being edited or inserted differs from what was read: in edit
// state a field whose text changed or a blob written; in insert state any field
// holding a value (a default filled on insertion counts).
bool RegistroAlterado(Query *query);

} // namespace db

#pragma once
#include "Database.h"

#include <QString>
#include <functional>
#include <vector>

namespace db {

// Sees every statement of every Database, its text and its parameters, just before it
// goes to the server (a statement log); what it throws stops the statement. One for
// the process; empty by default.
using StatementObserver =
    std::function<void(Database &database, const QString &sql, const std::vector<BoundValue> &params)>;
void setStatementObserver(StatementObserver observer);

} // namespace db

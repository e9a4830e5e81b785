#pragma once
#include "Ligacoes.h"

#include <QFrame>
#include <QPointer>

class DataSource;
class QToolButton;

// The navigator of a data source with its insert and delete buttons: insert puts a new
// record before the current one (the pending edit posted first), delete removes the
// current record at once, without a question (a record being inserted is dropped).
// Each button is enabled while it can act.
class DBNavigator : public QFrame {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget *parent = nullptr);
    ~DBNavigator() override;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const { return m_source; }

    QToolButton *nbInsert;
    QToolButton *nbDelete;

protected:
    void changeEvent(QEvent *e) override;

private:
    void insere();
    void exclui();
    void atualiza();
    void retranslateUi();

    QPointer<DataSource> m_source;
    Ligacoes m_links;
};

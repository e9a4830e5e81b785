#pragma once
#include "C_Global_Form5.h"
#include "db/Query.h"

#include <QList>
#include <QString>

class DataSource;
class DBComboBox;
class DBCtrlGrid;
class DBEdit;
class DBNavigator;
class QLabel;
class QToolButton;
namespace db { class UpdateSql; }

// "Filtro": the user writes selection criteria as rows of connector, field, operator
// and one or two values; on OK they become the WHERE part of a list's main query,
// tried out first on a copy of it, and the list is opened again with them.
//
// Every value is data: a text is written as a quoted literal (quotes doubled, read
// with standard_conforming_strings on), a number or a date is parsed strictly and
// written from what was parsed, and a field is taken only from the list query's own
// fields, quoted. A query without the marker lines "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */" is filtered as a derived table, its own order kept.
class TF_FiltroGlobal2 : public ScreenForm {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *parent = nullptr);

    // The operator words kept in OPERADOR, and the connectors kept in CONECTOR.
    static QStringList Operadores();
    static QStringList Conectores() { return {QStringLiteral("E"), QStringLiteral("OU")}; }

    // Components
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QFrame *ToolBar1;
    QFrame *Bevel_Panel;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QLabel *lblCriterio;
    QLabel *lblCampo;
    QLabel *lblOperador;
    QLabel *lblValor;
    DBCtrlGrid *DBCtrlGrid1;
    DBComboBox *DBComboBox3; // connector
    DBComboBox *DBComboBox1; // field
    DBComboBox *DBComboBox2; // operator
    DBEdit *DBEdit1;
    DBEdit *DBEdit2;
    DBNavigator *DBNavigator1;
    db::Query *Q_Criterio; // the criteria, in memory only
    db::UpdateSql *Upd_Criterio;
    DataSource *DS_Criterio;
    db::Query *QryTeste;   // the trial of a new condition

    // True once a filter has been applied.
    bool OK = false;

    // Shows the dialog modally on the criteria of Q_Criterio; on OK writes them into
    // the WHERE part of MTable's SQL (the previous filter replaced, the ordering part
    // kept), tries the statement out and, when the server takes it, opens MTable with
    // it and its parameters' values. A condition the server refuses, a field the
    // query does not have or a value that does not fit its field leaves MTable as it
    // was, with a message.
    void Filtro(db::Query &MTable);

    // Handlers
    void B_OK1Click(QObject *Sender);
    void B_Cancela1Click(QObject *Sender);
    void Q_CriterioAfterInsert(db::Query &DataSet);
    void DBComboBox2Change(QObject *Sender);
    void DBEdit1Click(QObject *Sender);
    void DBEdit2Click(QObject *Sender);

protected:
    void retranslateUi() override;

private:
    struct Campo {
        QString nome;
        db::FieldType tipo;
    };

    void criaCriterios();
    void criaGrade();
    void ligaEventos();

    // The WHERE line of the current criterion (the first one has no connector).
    QString LinhaDoCriterio(bool primeiro) const;
    const Campo *CampoDaConsulta(const QString &nome) const;
    // The statement tried with no row: whether the server takes it.
    bool Testa(const QStringList &sql, bool temCriterios);
    void AplicaParametros(db::Query &q) const;
    QString Operador() const;

    QList<db::Param> ParametersValues;
    QString CampoDefault;
    QList<Campo> m_campos;
    QString m_tabela; // the list query's alias (database)
};

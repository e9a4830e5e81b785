/*
 * Two small buttons insert and delete records in the dataset behind a data source. The source's
 * recordChanged signal leads to atualiza(), which recomputes what is enabled; clicks go through
 * guard::connect to insere() and exclui(). Both look the dataset up afresh and repeat the checks,
 * since the enabled state dates from the last signal.
 */
#include "DBNavigator.h"

#include "Abort.h"
#include "DBControls.h"
#include "DataSource.h"
#include "db/Query.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {
QToolButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    // Clicking must not take the focus: insere() finds the editor with unwritten text through the
    // focused widget.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(25, 25);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}
} // namespace

DBNavigator::DBNavigator(QWidget *parent) : QFrame(parent)
{
    nbInsert = botao(this, "nbInsert", QStringLiteral("+"));
    nbDelete = botao(this, "nbDelete", QStringLiteral("\u2212"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(nbInsert);
    l->addWidget(nbDelete);
    guard::connect(nbInsert, &QToolButton::clicked, this, [this] { insere(); });
    guard::connect(nbDelete, &QToolButton::clicked, this, [this] { exclui(); });
    retranslateUi();
    atualiza();
}

DBNavigator::~DBNavigator() = default;

void DBNavigator::setDataSource(DataSource *source)
{
    // The old source's links go first, so that only the current source drives the buttons.
    m_links.solta();
    m_source = source;
    if (source)
        m_links << connect(source, &DataSource::recordChanged, this, [this] { atualiza(); });
    atualiza();
}

void DBNavigator::atualiza()
{
    db::Query *q = m_source ? m_source->dataSet() : nullptr;
    const bool ativo = q && q->active();
    nbInsert->setEnabled(ativo);
    // isEmpty() is asked only of an active dataset; an open one with no records allows insert but
    // not delete.
    nbDelete->setEnabled(ativo && !q->isEmpty());
}

void DBNavigator::insere()
{
    db::Query *q = m_source ? m_source->dataSet() : nullptr;
    if (!q || !q->active())
        return;
    // Text editors write on exit, and this click causes none. If the field refuses the value, the
    // exception skips insert() and the current record stays.
    commitFocusedControl(m_source);
    q->insert();
}

void DBNavigator::exclui()
{
    db::Query *q = m_source ? m_source->dataSet() : nullptr;
    if (!q || !q->active() || q->isEmpty())
        return;
    q->deleteRecord();
}

void DBNavigator::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(e);
}

void DBNavigator::retranslateUi()
{
    nbInsert->setToolTip(tr("Inserir registro"));
    nbDelete->setToolTip(tr("Excluir registro"));
}

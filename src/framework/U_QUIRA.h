#pragma once
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include "db/Query.h"

class QWidget;

// Operating mode of the batch detail and request entry screens.
enum tModoOperacao { tmVisualizacao, tmInsertUpdate };

// Small questions to the database that every screen asks. Each runs its own
// query on the alias Data_Base and frees it; database failures pass to the caller.
QDateTime DataServidor();
QVariant EmpresaAtual();
QString UsuarioBanco();
QString NomeEmpresa(double Codigo);
// The current company's logo, or a null image (any failure reading it included).
QImage LogotipoEmpresa();
// Table, column and key are the module's own identifiers; Condicao is built by the
// caller from column names and numbers of its own records.
QVariant BuscaValor(const QString &Tabela, const QString &Campo, const QString &Chave,
                    const QString &Condicao, const QVariant &Valor);
QVariant ValorConfiguracao(const QString &Coluna);
double ProximoSequencial(const QString &Nome);
bool MaterialEstaBloqueado(double CodigoMaterial);
// Its statement (parameter CODIGO_MATERIAL), for callers that run it themselves.
QStringList SqlMaterialEstaBloqueado();
using db::RegistroAlterado;
QVariant IIf(const QVariant &Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso);
void HabilitaControles(QWidget *Container, bool Habilita);

#include "ContaContabil.h"

#include "CodigoDigitado.h"
#include "SqlContaContabil.h"

#include "db/Query.h"
#include "framework/U_QUIRA.h"

namespace ContaContabil {

namespace {

// A code typed by the user, bound with every digit; a text that is no code matches nothing.
void vinculaCodigo(db::Param &p, const CodigoDigitado &codigo)
{
    if (codigo.valido())
        p.setAsString(codigo.texto());
    else
        p.setValue(QVariant());
}

// Q_Verifica_conta_contabil on one account (`porConta`) or listing every valid account.
void filtra(db::Query &q, bool porConta)
{
    QStringList linhas = q.sql();
    if (linhas.size() < 2)
        linhas = SqlContaContabil::verificaContaContabil();
    linhas[linhas.size() - 2] = porConta ? SqlContaContabil::filtroConta() : QString();
    q.setSql(linhas);
}

void abreLista(db::Query &q, const QVariant &empresa, const FamiliaGrupo &material)
{
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    q.paramByName(QStringLiteral("CODIGO_FAMILIA")).setValue(material.familia);
    q.paramByName(QStringLiteral("CODIGO_GRUPO")).setValue(material.grupo);
    q.open();
}

int inteiro(const db::Field &f) { return f.isNull() ? 0 : int(f.asFloat()); }

} // namespace

FamiliaGrupo familiaGrupo(const CodigoDigitado &material)
{
    FamiliaGrupo r;
    if (!material.valido())
        return r;
    db::Query q;
    q.setSql(SqlContaContabil::familiaGrupo());
    vinculaCodigo(q.paramByName(QStringLiteral("cod_material")), material);
    q.open();
    if (q.isEmpty())
        return r;
    r.encontrado = true;
    r.familia = q.fieldByName(QStringLiteral("codigo_familia")).value();
    r.grupo = q.fieldByName(QStringLiteral("codigo_grupo")).value();
    return r;
}

ObjetoCusto abreContaContabil(db::Query &Q_ContaContabil, double codigoEmpenho, const QVariant &empresa)
{
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(codigoEmpenho);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    Q_ContaContabil.open();
    if (Q_ContaContabil.isEmpty())
        return ObjetoCusto::Proibido;
    const int centroCusto = inteiro(Q_ContaContabil.fieldByName(QStringLiteral("possui_centro_custo")));
    const int objetos = inteiro(Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")));
    if (centroCusto == 1 && objetos == 1)
        return ObjetoCusto::Fixo;
    return centroCusto != 0 ? ObjetoCusto::AEscolher : ObjetoCusto::Proibido;
}

Validade validaConta(db::Query &q, const QVariant &empresa, const FamiliaGrupo &material, const CodigoDigitado &conta)
{
    filtra(q, true);
    vinculaCodigo(q.paramByName(QStringLiteral("CODIGO_EMPENHO")), conta);
    abreLista(q, empresa, material);
    if (!q.isEmpty())
        return Validade::Valida;
    filtra(q, false);
    abreLista(q, empresa, material);
    if (q.isEmpty())
        return Validade::Inexistente;
    return q.fieldByName(QStringLiteral("mensagem")).asString() == QLatin1String("1") ? Validade::ForaDoGrupo
                                                                                      : Validade::ForaDaEmpresa;
}

ContaPadrao contaPadrao(db::Query &Q_Checagem, db::Query &q, const FamiliaGrupo &material, const QVariant &empresa,
                        bool estoque)
{
    ContaPadrao r;
    Q_Checagem.close();
    Q_Checagem.paramByName(QStringLiteral("familia")).setValue(material.familia);
    Q_Checagem.paramByName(QStringLiteral("grupo")).setValue(material.grupo);
    Q_Checagem.open();
    const bool semConfiguracao = Q_Checagem.fieldByName(QStringLiteral("CONTADOR")).asFloat() == 0;
    if (!semConfiguracao && !estoque)
        return r;
    filtra(q, false);
    abreLista(q, empresa, material);
    if (q.recordCount() != 1 && !estoque)
        return r;
    r.define = true;
    r.conta = q.isEmpty() ? QVariant(0.0) : q.fieldByName(QStringLiteral("CÓDIGO")).value();
    return r;
}

EmpenhoConfigurado empenhoConfigurado(db::Query &Q_Checagem3, const FamiliaGrupo &material, const CodigoDigitado &empenho)
{
    Q_Checagem3.close();
    Q_Checagem3.paramByName(QStringLiteral("familia")).setValue(material.familia);
    Q_Checagem3.paramByName(QStringLiteral("grupo")).setValue(material.grupo);
    vinculaCodigo(Q_Checagem3.paramByName(QStringLiteral("empenho")), empenho);
    Q_Checagem3.open();
    if (Q_Checagem3.isEmpty())
        return {};
    return {Q_Checagem3.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value(),
            Q_Checagem3.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value()};
}

QVariant empenhoDoGrupo(db::Query &Q_Checagem2, const FamiliaGrupo &material)
{
    Q_Checagem2.close();
    Q_Checagem2.paramByName(QStringLiteral("familia")).setValue(material.familia);
    Q_Checagem2.paramByName(QStringLiteral("grupo")).setValue(material.grupo);
    Q_Checagem2.open();
    return Q_Checagem2.isEmpty() ? QVariant() : Q_Checagem2.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
}

namespace {
Cadastro cadastro(const QStringList &sql, const QString &parametro, const CodigoDigitado &codigo)
{
    Cadastro r;
    if (!codigo.valido())
        return r;
    db::Query q;
    q.setSql(sql);
    vinculaCodigo(q.paramByName(parametro), codigo);
    q.open();
    r.existe = !q.isEmpty();
    r.ativo = r.existe && inteiro(q.fieldByName(QStringLiteral("ativo"))) != 0;
    return r;
}
} // namespace

Cadastro empenho(const CodigoDigitado &codigo)
{
    return cadastro(SqlContaContabil::empenho(), QStringLiteral("empenho"), codigo);
}

Cadastro objetoCusto(const CodigoDigitado &codigo)
{
    return cadastro(SqlContaContabil::objetoCusto(), QStringLiteral("objeto"), codigo);
}

AlteracaoConta alteracaoConta()
{
    db::Query q;
    q.setSql(SqlContaContabil::alteraEmpenho());
    q.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
    q.open();
    if (q.isEmpty())
        return AlteracaoConta::SemFuncionario;
    return inteiro(q.fieldByName(QStringLiteral("Empenho"))) == 1 ? AlteracaoConta::Permitida : AlteracaoConta::Negada;
}

bool usaLeadTime()
{
    db::Query q;
    q.setSql(SqlContaContabil::utilizaLeadTime());
    q.open();
    return !q.isEmpty() && inteiro(q.fieldByName(QStringLiteral("UTILIZA_LEAD_TIME"))) == 1;
}

double leadTime(db::Query &Q_Lead_Time, const QVariant &material)
{
    Q_Lead_Time.close();
    Q_Lead_Time.paramByName(QStringLiteral("material")).setValue(material);
    Q_Lead_Time.open();
    return Q_Lead_Time.isEmpty() ? 0 : Q_Lead_Time.fieldByName(QStringLiteral("LEAD_TIME")).asFloat();
}

} // namespace ContaContabil

#include "SqlDetalheSolicitacao.h"

namespace SqlDetalheSolicitacao {

QStringList permissaoEmpresa()
{
    return {QStringLiteral("select 1 from quira_fis.empresa e where quira.permissao_empresa(e.codigo_empresa) = 1 "
                           "and e.codigo_empresa = :p_codigo_empresa")};
}

QString pesquisaEmpresa()
{
    return QStringLiteral("select /*PRG #1598*/ codigo_empresa \"Código\", razao_social \"Razão Social\" "
                          "from quira_fis.empresa  where quira.permissao_empresa(empresa.codigo_empresa) = 1");
}

QStringList almoxarifado()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ CODIGO_ALMOXARIFADO , NOME FROM QUIRA_MAT.V_ALMOXARIFADO A "
                           "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA  AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO   "
                           "AND EXISTS (SELECT 1 FROM QUIRA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = "
                           "A.CODIGO_ALMOXARIFADO ) ")};
}

QString pesquisaAlmoxarifado()
{
    return QStringLiteral("SELECT /*PRG #1598*/ CODIGO_ALMOXARIFADO \"Código\", NOME \"Descrição\"   "
                          "FROM QUIRA_MAT.V_ALMOXARIFADO  A  WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                          "   AND EXISTS (SELECT 1 FROM QUIRA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = "
                          "A.CODIGO_ALMOXARIFADO ) ");
}

QStringList funcionario()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ Codigo_Funcionario FROM QUIRA_RH.Funcionario"),
            QStringLiteral("WHERE Codigo_Funcionario = :funcionario")};
}

QString pesquisaFuncionario()
{
    return QStringLiteral("Select /*PRG #1598*/ codigo_funcionario \"Código\", nome \"Nome\" from quira_rh.funcionario ");
}

QStringList ordemServico()
{
    return {QStringLiteral("SELECT os.descricao_ordem_servico, "),
            QStringLiteral("       os.sequencial_ordem_servico "),
            QStringLiteral("  FROM quira_man.ordem_servico os "),
            QStringLiteral(" WHERE os.data_pre_encerramento IS NULL "),
            QStringLiteral("   AND os.data_encerramento IS NULL "),
            QStringLiteral("   AND os.sequencial_ordem_servico = :sequencial_ordem_servico")};
}

QString pesquisaOrdemServico()
{
    return QStringLiteral("Select /*PRG #1597*/os.sequencial_ordem_servico \"Código\", os.data_abertura \"Data Abertura\",  "
                          "os.descricao_ordem_servico \"Descrição\" from quira_man.ordem_servico os WHERE "
                          "os.data_pre_encerramento IS NULL AND os.data_encerramento IS NULL order by os.data_abertura desc");
}

QStringList tipoMaterial()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ coalesce(APLICACAO_DIRETA,0)APLICACAO_DIRETA, TIPO_MATERIAL "
                           "FROM QUIRA_MAT.Material  WHERE codigo_material = :cod_material")};
}

QStringList pesquisaMaterial()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ MATERIAL.CODIGO_MATERIAL,"),
            QStringLiteral("       MATERIAL.NOME MATERIAL,"),
            QStringLiteral("       MATERIAL.CODIGO_FAMILIA,"),
            QStringLiteral("       MATERIAL.CODIGO_GRUPO,"),
            QStringLiteral("       MATERIAL.CODIGO_UNIDADE_MEDIDA,"),
            QStringLiteral("       FAMILIA.NOME FAMILIA,"),
            QStringLiteral("       GRUPO.NOME GRUPO,"),
            QStringLiteral("       GRUPO.ATIVO GRUPO_ATIVO,"),
            QStringLiteral("       UNIDADE_MEDIDA.DESCRICAO UNIDADE_MEDIDA,"),
            QStringLiteral("       IDENTIFICACAO.COMPRA EFETUA_COMPRA"),
            QStringLiteral("  FROM QUIRA_MAT.MATERIAL"),
            QStringLiteral("  JOIN QUIRA_MAT.FAMILIA ON FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA"),
            QStringLiteral("  JOIN QUIRA_MAT.GRUPO ON GRUPO.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA"),
            QStringLiteral("                      AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO"),
            QStringLiteral("  JOIN QUIRA_MAT.UNIDADE_MEDIDA ON UNIDADE_MEDIDA.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA"),
            QStringLiteral("  JOIN QUIRA_MAT.IDENTIFICACAO ON IDENTIFICACAO.CODIGO_IDENTIFICACAO = MATERIAL.CODIGO_IDENTIFICACAO"),
            QStringLiteral(" WHERE MATERIAL.CODIGO_MATERIAL = :material")};
}

QString pesquisaMateriais(bool somenteEstoque)
{
    QString sql = QStringLiteral(
        "SELECT /*PRG #1598*/ M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\" "
        "FROM QUIRA_MAT.MATERIAL M, QUIRA_MAT.GRUPO G, QUIRA_MAT.GRUPO_USUARIO U "
        "WHERE G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO "
        "AND U.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND U.CODIGO_GRUPO = M.CODIGO_GRUPO "
        "AND U.USUARIO = TRIM(current_user) AND U.SOLICITA_COMPRA = 1 AND G.ATIVO = 1 "
        "AND 'B' <>  coalesce(( select h1.tipo from quira_mat.historico_bloqueio_material h1 "
        "where h1.codigo_material = M.CODIGO_MATERIAL order by h1.data desc, "
        "h1.id_historico_bloqueio_material desc limit 1 ), 'D')");
    if (somenteEstoque)
        sql += QStringLiteral(" AND coalesce(M.APLICACAO_DIRETA,0) = 0");
    sql += QStringLiteral(" ORDER BY M.NOME");
    return sql;
}

QStringList funcionarioDoUsuario()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ codigo_objeto_custo, codigo_funcionario FROM QUIRA_RH.Funcionario"),
            QStringLiteral(" WHERE UPPER(username) = UPPER(:username) ")};
}

} // namespace SqlDetalheSolicitacao

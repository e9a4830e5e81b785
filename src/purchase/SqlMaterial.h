#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// The statements of the material of a purchase request: the material lookup, the
// material check of the request entry screen (stock, permission, names), its stock
// panel and the pending-requests view. Every value goes in as a named parameter.
namespace SqlMaterial {

// The material lookup (SpeedButton6Click), one SELECT whose columns are "Código" and
// "Descrição", by name: the materials of an active group that the connected user may
// request (GRUPO_USUARIO.SOLICITA_COMPRA = 1) and whose latest block-history entry,
// latest by date and then by key, is not a block. `somenteEstoque` (type "Estoque")
// leaves out direct-application materials. In write-off mode only the materials
// stocked in the warehouse bound to :codigo_almoxarifado are listed (null lists
// none: see numeroDigitado). The lookup dialog keeps a parameter's value across its
// own texts, so the caller binds it on the dialog's Query before Open:
//   Query->setSql(sql); Query->paramByName("codigo_almoxarifado").setValue(numeroDigitado(texto));
//
// The name order comes from ix_material_nome, every other condition is one probe
// per material, so the first screenful does not depend on the catalogue's size;
// "contains" searches on "Descrição" (upper(name) LIKE) use ix_material_nome_trgm.
QString pesquisaMateriais(bool modoBaixa, bool somenteEstoque);

// Step 2 of the material check (tag PRG #1598): the material's stock records in
// warehouses, with family, group, warehouse, direct application, type and name, for
// an active group. Parameters: COD_MATERIAL; CODIGO_ALMOXARIFADO when
// `comAlmoxarifado`. `somenteEstoque` leaves out direct-application materials.
QStringList estoqueDoMaterial(bool somenteEstoque, bool comAlmoxarifado);

// q_validacao (tag PRG #1597): the material when the connected user may request
// purchases of its family and group and the group is active. Parameter cod_material.
// Its CODIGO_ALMOXARIFADO is the material's own default warehouse (the check of a
// material without one reads it).
QStringList validacao();

// Q_Pesquisa_Material: names, unit, group state and purchase release
// (EFETUA_COMPRA) of the material bound to :material.
QStringList pesquisaMaterial();

// The stock panel of AtualizaPainelEstoque (tag prg #1597): one row with
// estoque_atual, estoque_minimo, estoque_maximo, consumo_mes_atual,
// consumo_mes_anterior, consumo_medio_trimestral, qtde_solicitacao_pendente,
// oc_pendente and preco_ultima_compra, or none when the material has no active stock
// record in the warehouse. Parameters: codigo_material; codigo_almoxarifado (0: the
// material's default warehouse); codigo_empresa, data_solicitacao, ano_solicitacao,
// numero_solicitacao of the request. The previous month is [first day of the previous
// month, first day of this month).
QStringList painelEstoque();

// What the request entry screen shows of a material while its code is being typed:
// MATERIAL (the name) and the columns of painelEstoque (null when the panel has no
// row), for a material of an active group the connected user may request; no row
// otherwise. Parameters those of painelEstoque.
QStringList previaMaterial();

// Q_SolicitacoesPendentes: the pending requests of a material (codigo_empresa,
// numero_solicitacao, ano_solicitacao, data, quantidade), by company, date, number
// and year. Parameters: p_codigo_material, p_codigo_empresa (0: every company),
// p_codigo_almoxarifado (0: every warehouse), p_data_base (the day; requests up to
// its end), p_ano_solicitacao and p_numero_solicitacao (the request being shown).
// The configuration switch UTILIZA_BAIXA_SOLICIT_COMPRA chooses the branch: in
// write-off mode the material must have stock records and a request written off by
// the day counts 0; otherwise a request whose process has a purchase order, and the
// request being shown, are left out.
QStringList solicitacoesPendentes();

// A code typed by the user as a number: digits with an optional sign and decimal
// part, blanks around allowed; anything else (empty text included) gives null. The
// material check binds COD_MATERIAL so, and the write-off lookup its warehouse
// (null: the lookup lists nothing).
QVariant numeroDigitado(const QString &texto);

} // namespace SqlMaterial

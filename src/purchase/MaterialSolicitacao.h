#pragma once
#include "Recusa.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class Registro;
struct ContextoSolicitacao;
namespace db { class Query; }

// The rules of a request's material: the check of a material typed or chosen on the
// entry screen (DBEdit2Exit), and the refusals it shares with the save's validation
// (a blocked material, a material its identification does not let be bought, an
// inactive group). A refusal takes the user to the material (CODIGO_MATERIAL).
namespace MaterialSolicitacao {

// When the request has no material: its name emptied and, while inserting, its
// delivery forecast. Whether it had none.
bool semMaterial(const Registro &r);

// The material check of a request that has a material, in order: not blocked; stocked
// (in the warehouse of the request, when it has one; for a stock request not of direct
// application); the connected user may request it; it has a default stock; the group's
// default account (ContaContabil::contaDoMaterial); its kind fits the type; the cost
// object's check; its names copied into the request; released for purchase by its
// identification; its group active. What an earlier step wrote stays when a later one
// refuses. The stock panel and the delivery forecast are the screen's, after it passes.
std::optional<Recusa> verifica(const Registro &r, const ContextoSolicitacao &c);

// "Material não Existente !" (write-off mode: not stocked in the request's warehouse).
Recusa inexistente(const ContextoSolicitacao &c);

// A blocked material cannot be requested; `estaBloqueado` tells it by its code
// (MaterialEstaBloqueado unless the caller has a rule of its own).
std::optional<Recusa> bloqueado(const Registro &r, const std::function<bool(double)> &estaBloqueado);

// A material whose identification does not allow buying it (EFETUA_COMPRA 0, null
// reading 0).
std::optional<Recusa> liberadoPelaIdentificacao(const QVariant &efetuaCompra);

// The family and group of a material, codes and names as text, and whether the group
// is active, from a query row with the columns CODIGO_FAMILIA, FAMILIA, CODIGO_GRUPO,
// GRUPO and GRUPO_ATIVO.
struct GrupoDoMaterial {
    QString familia, nomeFamilia, grupo, nomeGrupo;
    QVariant ativo;
    static GrupoDoMaterial de(db::Query &q);
};
// The refusal of a material whose group is inactive, naming family and group.
Recusa grupoDesativado(const GrupoDoMaterial &g);
// That refusal when the group's ATIVO is 0.
std::optional<Recusa> grupoAtivo(const GrupoDoMaterial &g);

// Q_Pesquisa_Material opened for a material: its names, unit, group and release.
db::Query &abreNomes(const ContextoSolicitacao &c, const QVariant &material);

} // namespace MaterialSolicitacao

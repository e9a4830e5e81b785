#!/usr/bin/env bash
# Builds a scale database of the benchmarks, a clone of quira_template (the ERP
# database with the demo data) with generated data on top:
#   bench/prepara_volume.sh          quira_bench: bench/gerar_volume.sql (121 000 requests, ~20 s)
#   bench/prepara_volume.sh --erp    quira_erp: bench/gerar_erp.sql (100 000 materials, 10 million
#                                    stock movements, 1 million requests; see bench/README.md)
#   bench/prepara_volume.sh --se-preciso [--erp]
#                                    the same, only when the database is missing or was built
#                                    from other SQL (the ERP database's or the generators')
# Extra arguments go to psql, e.g.  bench/prepara_volume.sh -v lotes=20000 -v dias=1100
# QUIRA_BENCH_DB names the database (default quira_bench, or quira_erp); it is dropped first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
script=gerar_volume.sql
padrao=quira_bench
se_preciso=
while [ $# -gt 0 ]; do
  case $1 in
    --erp) script=gerar_erp.sql; padrao=quira_erp ;;
    --se-preciso) se_preciso=1 ;;
    *) break ;;
  esac
  shift
done
"$root/scripts/pg" start >/dev/null
eval "$("$root/scripts/pg" env)"
db=${QUIRA_BENCH_DB:-$padrao}
if ! [[ $db =~ ^[a-z_][a-z0-9_]*$ ]] || [ "$db" = quira ] || [ "$db" = quira_template ]; then
  echo "prepara_volume: nome de banco inválido: $db" >&2
  exit 2
fi
# What the database is built from, kept as its comment.
versao=$({ "$root/scripts/pg" hash; cat "$root"/bench/gerar_*.sql; } | sha1sum | cut -d' ' -f1)
if [ -n "$se_preciso" ] && [ "$(psql -X -Atq -d postgres -c "select shobj_description(oid, 'pg_database') from pg_database where datname = '$db'")" = "$versao" ]; then
  exit 0
fi
# A clone gets PostgreSQL's default rights: as on the template, no login connects to it
# and its temporary tables are quira_user's. The benchmarks connect as the superuser
# and take a login's identity (bench/README.md).
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" \
     -c "CREATE DATABASE $db TEMPLATE quira_template" \
     -c "REVOKE CONNECT, TEMPORARY ON DATABASE $db FROM PUBLIC" \
     -c "GRANT TEMPORARY ON DATABASE $db TO quira_user"
if [ "$(psql -X -Atq -d "$db" -c "select to_regclass('quira_mat.solicitacao_compra') is not null")" != t ]; then
  echo "prepara_volume: quira_template não tem o banco do ERP (scripts/pg reset)" >&2
  exit 2
fi
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$root/bench/$script" "$@"
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "COMMENT ON DATABASE $db IS '$versao'"

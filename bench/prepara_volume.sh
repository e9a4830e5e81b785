#!/usr/bin/env bash
# Builds a scale database of the benchmarks, a clone of quira_template (the ERP
# database with the demo data) with generated data on top:
#   bench/prepara_volume.sh          quira_bench: bench/gerar_volume.sql (121 000 requests, ~20 s)
#   bench/prepara_volume.sh --erp    quira_erp: bench/gerar_erp.sql (100 000 materials, 10 million
#                                    stock movements, 1 million requests; see bench/README.md)
# Extra arguments go to psql, e.g.  bench/prepara_volume.sh -v lotes=20000 -v dias=1100
# QUIRA_BENCH_DB names the database (default quira_bench, or quira_erp); it is dropped first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
script=gerar_volume.sql
padrao=quira_bench
if [ "${1:-}" = --erp ]; then
  shift
  script=gerar_erp.sql
  padrao=quira_erp
fi
"$root/scripts/pg" start >/dev/null
eval "$("$root/scripts/pg" env)"
db=${QUIRA_BENCH_DB:-$padrao}
if ! [[ $db =~ ^[a-z_][a-z0-9_]*$ ]] || [ "$db" = quira ] || [ "$db" = quira_template ]; then
  echo "prepara_volume: nome de banco inválido: $db" >&2
  exit 2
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

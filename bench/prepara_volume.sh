#!/usr/bin/env bash
# Builds the scale database of the benchmarks: a clone of quira_template (the ERP
# database with the demo data) with bench/gerar_volume.sql on top. Extra arguments go
# to psql, e.g.  bench/prepara_volume.sh -v lotes=20000 -v dias=1100
# QUIRA_BENCH_DB names the database (default quira_bench); it is dropped first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/pg" start >/dev/null
eval "$("$root/scripts/pg" env)"
db=${QUIRA_BENCH_DB:-quira_bench}
if ! [[ $db =~ ^[a-z_][a-z0-9_]*$ ]] || [ "$db" = quira ] || [ "$db" = quira_template ]; then
  echo "prepara_volume: nome de banco inválido: $db" >&2
  exit 2
fi
if [ "$(psql -X -Atq -d quira_template -c "select to_regclass('quira_mat.solicitacao_compra') is not null")" != t ]; then
  echo "prepara_volume: quira_template não tem o banco do ERP (scripts/pg reset)" >&2
  exit 2
fi
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" \
     -c "CREATE DATABASE $db TEMPLATE quira_template"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$root/bench/gerar_volume.sql" "$@"

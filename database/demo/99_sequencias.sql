-- Demo data: every sequence continues after the keys used by the demo.

do $$
begin
  perform setval('quira_fis.sq_lote_contabil', (select max(chave) from quira_fis.lote_contabil)::bigint);
  perform setval('quira_fis.sq_lancamento_contabil', (select max(id_lancamento_contabil) from quira_fis.lancamento_contabil)::bigint);
  perform setval('quira_ger.sq_alcada_wf', (select max(id_alcada_wf) from quira_ger.alcada_wf)::bigint);
  perform setval('quira_ger.sq_alcada_wf_custo', (select max(id_alcada_wf_custo) from quira_ger.alcada_wf_custo)::bigint);
  perform setval('quira_ger.sq_alcada_wf_grupo', (select max(id_alcada_wf_grupo) from quira_ger.alcada_wf_grupo)::bigint);
  perform setval('quira_man.sq_ordem_servico', (select max(sequencial_ordem_servico) from quira_man.ordem_servico)::bigint);
  perform setval('quira_mat.sq_endereco_almoxarifado', (select max(id_endereco_almoxarifado) from quira_mat.endereco_almoxarifado)::bigint);
  perform setval('quira_mat.sq_historico_bloqueio_material', (select max(id_historico_bloqueio_material) from quira_mat.historico_bloqueio_material)::bigint);
  perform setval('quira_mat.sq_item_compra', (select max(id_item_compra) from quira_mat.item_ordem_compra)::bigint);
  perform setval('quira_mat.sq_solicitacao_lote', (select max(id_solicitacao_lote) from quira_mat.solicitacao_lote)::bigint);
  perform setval('quira_mat.sq_id_solicitacao_compra', (select max(id_solicitacao_compra) from quira_mat.solicitacao_compra)::bigint);
  perform setval('quira_mat.sq_solicitacao_compra', (select max(numero_solicitacao) from quira_mat.solicitacao_compra)::bigint);
  perform setval('quira_mat.sq_solicitacao_compra_anexos', (select max(id_solicitacao_compra_anexos) from quira_mat.solicitacao_compra_anexos)::bigint);
end
$$;

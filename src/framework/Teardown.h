#pragma once

class QObject;

// The order in which a window of the module goes. Destroying a QObject tree deletes the
// children in the order they were made, each announcing itself on its way out: a dataset
// going would reset the grids that show it while they are half torn down, a control
// losing the focus would run its screen's exit handler on a screen already gone. So the
// destruction of a screen (ScreenForm) and of a lookup dialog (TF_PesquisaPadrao) starts
// with tearDown() on itself, before any child goes:
//  1. no object of the tree emits a signal any more (its datasets, data sources, models,
//     controls, timers);
//  2. every data-aware link of the tree lets go of what it was bound to, without a word:
//     data sources and models of their datasets, controls and grids of their data
//     sources, wherever those live; controls forget their exit and check handlers;
// then the children are deleted in any order, and nothing of the tree hears of it.
// A dataset of the tree that is still reading in packets ends its cursor as it goes.
void tearDown(QObject *root);

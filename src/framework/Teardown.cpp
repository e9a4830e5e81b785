/*
 * Silences a whole object tree and then unbinds its data-aware members, ready for deletion.
 */
#include "Teardown.h"

#include "DBControls.h"
#include "DBGrid.h"
#include "DataSetModel.h"
#include "DataSource.h"

#include <QWidget>

void tearDown(QObject *root)
{
    const QObjectList tree = root->findChildren<QObject *>() << root;
    for (QObject *o : tree)
        o->blockSignals(true);
    // A separate pass, so that every object is already silent when the first release() runs.
    for (QObject *o : tree) {
        if (auto *model = qobject_cast<DataSetModel *>(o))
            model->release();
        else if (auto *source = qobject_cast<DataSource *>(o))
            source->release();
        else if (auto *grid = qobject_cast<DBGrid *>(o))
            grid->release();
        else if (auto *control = dynamic_cast<DataControl *>(o))
            control->release();
    }
}

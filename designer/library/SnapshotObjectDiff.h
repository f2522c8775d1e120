#pragma once

// Which objects of a stored project snapshot were added, removed or changed
// in another snapshot. Object ids are given out per program run and are not
// kept in project files, so the two object lists are aligned as sequences of
// contents instead: an object that is the same in both matches wherever it
// stands, and an inserted or deleted object shifts nothing.

#include <QJsonArray>
#include <QList>

namespace vestra::library {

struct SnapshotObjectChanges
{
    QList<int> added;   // ids of the current snapshot, ascending
    QList<int> removed; // ids of the reference snapshot, ascending
    QList<int> changed; // ids of the current snapshot, ascending
};

// Aligns the `objects` arrays of two snapshots (bottom object first). Entries
// equal apart from their "id" match. Of what is left between two matches,
// entries of one type that agree in at least half of their other values are
// one object changed; an entry that only moved in the stacking order counts
// as changed too. The rest are added or removed. A non-object entry reads as
// an empty object, a missing or non-integer id as 0.
SnapshotObjectChanges compareSnapshotObjects(const QJsonArray &reference,
                                             const QJsonArray &current);

} // namespace vestra::library

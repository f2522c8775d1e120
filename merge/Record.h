#pragma once

#include <QMap>
#include <QString>

namespace vestra::merge {

// One merge record: field name to value, plus a selected flag.
// A record with no fields ends a source's records.
class Record : public QMap<QString, QString>
{
public:
    Record() = default;

    bool isSelected() const { return mSelected; }
    void setSelected(bool selected) { mSelected = selected; }

private:
    bool mSelected = true;
};

} // namespace vestra::merge

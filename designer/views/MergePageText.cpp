/*
 * Turns a merge source and a row number into the strings and button states that a merge page
 * displays or copies. The functions keep no state and change nothing they are given. Rows count
 * from zero in the arguments and from one in the texts. Text for the screen has its line breaks
 * replaced by a symbol, whereas clipboard text either keeps values raw (JSON) or flattens them to
 * one line (TSV). The strings are translated in the context of vestra::MergeView, so they share
 * its translations.
 */
#include "views/MergePageText.h"

#include "merge/Merge.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace vestra::mergepage {

namespace {

// Turns any row outside the list, such as -1 for no current record, into null. The pointer refers
// to an element of the merge's list, so use it before the records change.
const merge::Record *recordAt(const merge::Merge &merge, int row)
{
    if (row < 0 || row >= merge.recordList().size())
        return nullptr;
    return &merge.recordList().at(row);
}

} // namespace

QString printableTextForView(const QString &text)
{
    const QString symbol(QChar(0x23CE));
    QString out = text;
    // The pair has to go first. Replacing LF alone would turn "a\r\nb" into a, CR, symbol, b and
    // leave the CR behind.
    out.replace(QStringLiteral("\r\n"), symbol);
    out.replace(QLatin1Char('\n'), symbol);
    return out;
}

QString recordSummaryText(const merge::Merge &merge, const merge::Record &record, int row)
{
    const QString key = merge.primaryKey();
    QString value = printableTextForView(record.value(key));
    if (value.isEmpty())
        value = QCoreApplication::translate("vestra::MergeView", "(empty)");
    // One pass, so that a value holding "%1" stays as it is.
    //: %6 is the counted field text, e.g. "4 fields".
    return QCoreApplication::translate("vestra::MergeView", "Record %1 of %2 | %3 | %4: %5 | %6")
        .arg(QString::number(row + 1), QString::number(merge.recordList().size()),
             record.isSelected() ? QCoreApplication::translate("vestra::MergeView", "Selected")
                                 : QCoreApplication::translate("vestra::MergeView", "Skipped"),
             key.isEmpty() ? QCoreApplication::translate("vestra::MergeView", "Primary key") : key, value,
             QCoreApplication::translate("vestra::MergeView", "%n field(s)", nullptr, int(record.size())));
}

QString recordMappingText(const merge::Merge &merge, int row)
{
    const merge::Record *record = recordAt(merge, row);
    if (!record)
        return QString();
    QJsonObject fields;
    // Goes by the fields of the source, not of the record, so each record gives the same set of
    // names. QJsonObject sorts its keys, so the output is in name order, not column order.
    for (const QString &name : merge.keys())
        fields.insert(name, record->value(name));
    QJsonObject object;
    object.insert(QStringLiteral("recordIndex"), row + 1);
    object.insert(QStringLiteral("recordCount"), int(merge.recordList().size()));
    object.insert(QStringLiteral("fields"), fields);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString recordTsvText(const merge::Merge &merge, int row)
{
    const merge::Record *record = recordAt(merge, row);
    const QStringList names = merge.keys();
    if (!record || names.isEmpty())
        return QString();
    QStringList values;
    for (const QString &name : names) {
        QString value = record->value(name);
        // A tab or line break inside a value would start a new cell or row when pasted. Each
        // character becomes one space, so CR LF leaves two.
        value.replace(QLatin1Char('\t'), QLatin1Char(' '));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        values.append(value);
    }
    return names.join(QLatin1Char('\t')) + QLatin1Char('\n') + values.join(QLatin1Char('\t'));
}

FieldList fieldList(const merge::Merge *merge, int row, const QString &filter)
{
    FieldList list;
    const QStringList names = merge ? merge->keys() : QStringList();
    const int n = merge ? int(merge->recordList().size()) : 0;
    const merge::Record *record = merge ? recordAt(*merge, row) : nullptr;
    // A filter made only of spaces ends up empty and hides nothing.
    const QString needle = filter.trimmed().toLower();

    // Counts the fields before filtering; the number left after filtering is the size of items.
    list.fieldCount = int(names.size());
    const QString records = QCoreApplication::translate("vestra::MergeView", "%n record(s)", nullptr, n);
    if (names.isEmpty())
        list.status = QCoreApplication::translate("vestra::MergeView", "No fields loaded.");
    else
        //: %1 and %2 are the counted texts, e.g. "4 fields" and "12 records".
        list.status = QCoreApplication::translate("vestra::MergeView",
                                                  "%1, %2. Select a field to copy its variable placeholder.")
                          .arg(QCoreApplication::translate("vestra::MergeView", "%n field(s)", nullptr,
                                                           int(names.size())),
                               records);

    for (const QString &name : names) {
        // Without a record the value is empty, so the filter can match names only and the item
        // shows just the placeholder.
        const QString value = record ? printableTextForView(record->value(name)) : QString();
        if (!needle.isEmpty() && !name.toLower().contains(needle) && !value.toLower().contains(needle))
            continue;
        FieldListItem item;
        item.name = name;
        // A field Name with the value Ann gives "${Name}  =  Ann". Both arguments go in at once,
        // so a "%2" inside a name is not replaced.
        item.text = value.isEmpty() ? QStringLiteral("${%1}").arg(name)
                                    : QStringLiteral("${%1}  =  %2").arg(name, value);
        list.items.append(item);
    }

    // Replaces the status set above. One match among 4 fields and 12 records reads "1 of 4
    // field(s) shown for 12 record(s)." before plural forms are applied.
    if (!names.isEmpty() && !needle.isEmpty())
        //: %1 is the number of fields shown, %2 the counted records, e.g. "12 records".
        list.status = QCoreApplication::translate("vestra::MergeView", "%1 of %n field(s) shown for %2.", nullptr,
                                                  int(names.size()))
                          .arg(QString::number(list.items.size()), records);
    return list;
}

// With 3 records, row 0 gives "1 / 3" and only next, while row 2 gives "3 / 3" and only previous.
// Row -1 or a count of 0 gives the dash, with next disabled.
NavigationState navigationState(int row, int count)
{
    NavigationState state;
    state.previousEnabled = row > 0;
    state.nextEnabled = row >= 0 && row < count - 1;
    state.label = row >= 0 && count > 0
                      ? QCoreApplication::translate("vestra::MergeView", "%1 / %2").arg(row + 1).arg(count)
                      : QStringLiteral("\u2014");
    return state;
}

} // namespace vestra::mergepage

/*
 * Keeps the process-wide table of merge source types and turns ids, display names and list
 * positions into one another or into new Merge objects. Registration fills two maps, by id and by
 * name, plus a name list whose order gives the indexes. Each static operation runs init() first,
 * so the built-in types are present whichever is called first. Failed lookups fall back to the
 * None type.
 */
#include "merge/Factory.h"

#include "merge/None.h"
#include "merge/TextColon.h"
#include "merge/TextColonKeys.h"
#include "merge/TextCsv.h"
#include "merge/TextCsvKeys.h"
#include "merge/TextSemicolon.h"
#include "merge/TextSemicolonKeys.h"
#include "merge/TextTsv.h"
#include "merge/TextTsvKeys.h"

#include <QCoreApplication>

namespace vestra::merge {

namespace {

// Supplies tr() under the context "Factory", the same one idToName() uses for its fallback, so
// both find the same translation.
struct FactoryText
{
    Q_DECLARE_TR_FUNCTIONS(Factory)
};

} // namespace

Factory::Factory() = default;

Factory &Factory::instance()
{
    static Factory singletonInstance;
    return singletonInstance;
}

void Factory::init()
{
    static bool done = false;
    if (done)
        return;
    // Set before the first registration, because registerBackend() calls init() again and would
    // otherwise recurse without end.
    done = true;
    // None must come first, as indexToId() treats position 0 as None. Names are translated here,
    // once, so a translator installed later does not change them.
    registerBackend(None::id(), FactoryText::tr("None"), NONE, &None::create);
    registerBackend(TextCsv::id(), FactoryText::tr("Text: Comma Separated Values (CSV)"), FILE,
                    &TextCsv::create);
    registerBackend(TextCsvKeys::id(), FactoryText::tr("Text: Comma Separated Values (CSV), keys on line 1"),
                    FILE, &TextCsvKeys::create);
    registerBackend(TextTsv::id(), FactoryText::tr("Text: Tab Separated Values (TSV)"), FILE,
                    &TextTsv::create);
    registerBackend(TextTsvKeys::id(), FactoryText::tr("Text: Tab Separated Values (TSV), keys on line 1"),
                    FILE, &TextTsvKeys::create);
    registerBackend(TextColon::id(), FactoryText::tr("Text: Colon Separated Values"), FILE,
                    &TextColon::create);
    registerBackend(TextColonKeys::id(), FactoryText::tr("Text: Colon Separated Values, keys on line 1"),
                    FILE, &TextColonKeys::create);
    registerBackend(TextSemicolon::id(), FactoryText::tr("Text: Semicolon Separated Values"), FILE,
                    &TextSemicolon::create);
    registerBackend(TextSemicolonKeys::id(),
                    FactoryText::tr("Text: Semicolon Separated Values, keys on line 1"), FILE,
                    &TextSemicolonKeys::create);
}

void Factory::registerBackend(const QString &id, const QString &name, SourceType type,
                              const Creator &create)
{
    // Puts the built-in types ahead of one registered from outside, which keeps None at index 0.
    init();
    Factory &f = instance();
    BackendEntry entry{id, name, type, create};
    f.mBackendIdMap.insert(id, entry);
    f.mBackendNameMap.insert(name, entry);
    f.mNameList.append(name);
}

Merge *Factory::createMerge(const QString &id)
{
    init();
    const Factory &f = instance();
    auto it = f.mBackendIdMap.constFind(id);
    Merge *merge = nullptr;
    if (it != f.mBackendIdMap.constEnd() && it.value().create)
        merge = it.value().create();
    return merge ? merge : new None();
}

QStringList Factory::nameList()
{
    init();
    return instance().mNameList;
}

QString Factory::indexToId(int index)
{
    init();
    const Factory &f = instance();
    // With just the nine built-in types, index 2 gives the id of TextCsvKeys, while 0, -1 and 9
    // give None.
    if (index <= 0 || index >= f.mNameList.size())
        return None::id();
    return f.mBackendNameMap.value(f.mNameList.at(index)).id;
}

QString Factory::idToName(const QString &id)
{
    init();
    auto it = instance().mBackendIdMap.constFind(id);
    if (it == instance().mBackendIdMap.constEnd())
        return QCoreApplication::translate("Factory", "None");
    return it.value().name;
}

QString Factory::nameToId(const QString &name)
{
    // The name must match the translated text in nameList() exactly, including case.
    init();
    auto it = instance().mBackendNameMap.constFind(name);
    if (it == instance().mBackendNameMap.constEnd())
        return None::id();
    return it.value().id;
}

Factory::SourceType Factory::idToType(const QString &id)
{
    init();
    auto it = instance().mBackendIdMap.constFind(id);
    if (it == instance().mBackendIdMap.constEnd())
        return NONE;
    return it.value().type;
}

} // namespace vestra::merge

// The compiled catalogues sit in the share layout where start-up looks for them.

#include "model/FileUtil.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"

#include <QDomDocument>
#include <QMultiHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file, with its translation or plural forms.
struct Entry
{
    // The context, source and comment together identify an entry: one English text may occur in
    // several contexts, or twice in one context with different comments, and each has its own
    // translation.
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // True when the translation element has no "type" attribute, so "unfinished" as well as
    // "vanished" or "obsolete" make it false. It says nothing about the text itself: a finished
    // entry can still hold an empty form, which is why the tests for completeness look at the
    // forms too.
    bool finished = false;
    QStringList forms;
};

// Reads the catalogue into a flat list in file order. A file that cannot be opened or parsed gives
// an empty list and no error, so a loop over the result would pass without checking anything; a
// test that relies on the entries needs a lower bound on their number beside its loop.
QList<Entry> entries(const QString &path)
{
    QList<Entry> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return out;
    const QDomNodeList contexts = doc.elementsByTagName(QStringLiteral("context"));
    for (int i = 0; i < contexts.size(); ++i) {
        const QDomElement context = contexts.at(i).toElement();
        const QDomNodeList messages = context.elementsByTagName(QStringLiteral("message"));
        for (int j = 0; j < messages.size(); ++j) {
            const QDomElement message = messages.at(j).toElement();
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            Entry e;
            e.context = context.firstChildElement(QStringLiteral("name")).text();
            e.source = message.firstChildElement(QStringLiteral("source")).text();
            e.comment = message.firstChildElement(QStringLiteral("comment")).text();
            e.numerus = message.attribute(QStringLiteral("numerus")) == QLatin1String("yes");
            e.finished = translation.attribute(QStringLiteral("type")).isEmpty();
            // A plural entry gets one string per numerusform element, and none if there are no
            // such elements. Any other entry gets exactly one string, empty when nothing is
            // translated. Callers can therefore take forms.value(0) as the translation of an entry
            // without plurals.
            if (e.numerus) {
                const QDomNodeList forms = translation.elementsByTagName(QStringLiteral("numerusform"));
                for (int k = 0; k < forms.size(); ++k)
                    e.forms << forms.at(k).toElement().text();
            } else {
                e.forms << translation.text();
            }
            out << e;
        }
    }
    return out;
}

// The (context, source, comment) of every entry of a .ts file.
QSet<QString> catalogueEntries(const QString &path)
{
    QSet<QString> out;
    // The translation and its state stay out of the key, so two catalogues that differ only in
    // translated text compare equal. An entry without a comment ends in a bare bar, as in
    // "vestra::PrintView|%n page(s)|".
    for (const Entry &e : entries(path))
        out.insert(e.context + QLatin1Char('|') + e.source + QLatin1Char('|') + e.comment);
    return out;
}

// Gives the path in the source tree, not that of the compiled file: "fr" becomes
// translations/vestra_fr.ts below ORVO_SOURCE_DIR. The macro must expand to a string literal,
// since it is joined to the rest at compile time.
QString vestraCatalogue(const QString &code)
{
    return QStringLiteral(ORVO_SOURCE_DIR "/translations/vestra_%1.ts").arg(code);
}

// Gives the text as a user reads it. The escaped "&&" is parked as the control character 1 while
// the single "&" are dropped, then comes back as one "&": "Template && Asset &Library..." becomes
// "Template & Asset Library...".
QString withoutAccessLetter(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Translations into scripts without Latin letters append the access letter in brackets, as in
    // "(&F)". The whole group has to go before the next step removes the lone "&", or a stray
    // "(F)" would stay in the text.
    text.remove(QRegularExpression(QStringLiteral("\\(&[A-Za-z0-9]\\)")));
    text.remove(QLatin1Char('&'));
    return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// The marks a translation keeps from its source: the placeholders, whether it
// has an access letter, the HTML tags and a closing ellipsis or colon.
QStringList marks(const QString &text)
{
    // The result has five places in a fixed order: placeholders, access letter, tags, ellipsis,
    // colon. A mark that is absent leaves an empty string in its place, so two results can be
    // compared as whole lists and the access letter is found at index 1.
    QStringList out;
    // "%1" and "%L1" count as the same placeholder, and repeats collapse in the set: "%L2 of %1,
    // %1" gives "%1 %2". A translation may thus reorder or repeat placeholders but not lose one or
    // add a new one. The sort is needed because a QSet has no fixed order.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> seen;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        seen.insert(QStringLiteral("%") + it.next().captured(1));
    QStringList sorted(seen.begin(), seen.end());
    sorted.sort();
    out << sorted.join(QLatin1Char(' '));
    // An "&" before a blank is a plain "and", not an access letter.
    static const QRegularExpression accessLetter(QStringLiteral("&[^&\\s]"));
    // Only the presence of an access letter is recorded, since the letter itself differs between
    // languages. The "&&" are taken out of a copy first; otherwise the second "&" of "R&&D" would
    // pass for one.
    out << (QString(text).remove(QStringLiteral("&&")).contains(accessLetter) ? QStringLiteral("access letter")
                                                                              : QString());
    // The tags are captured whole, attributes included, and sorted with repeats kept: "<b>x</b>"
    // gives "</b><b>". Word order may move a tag within the sentence, but a dropped, doubled or
    // altered tag shows up as a difference.
    static const QRegularExpression tag(QStringLiteral("</?[a-zA-Z]+[^>]*>"));
    QStringList tags;
    for (auto it = tag.globalMatch(text); it.hasNext();)
        tags << it.next().captured(0);
    tags.sort();
    out << tags.join(QString());
    const QString trimmed = text.trimmed();
    // Three dots and the single character U+2026 count as the same ellipsis, and below, the
    // full-width colon U+FF1A counts as a colon, so a translation may use the punctuation of its
    // own script.
    out << (trimmed.endsWith(QStringLiteral("...")) || trimmed.endsWith(QChar(0x2026)) ? QStringLiteral("...") : QString());
    out << (trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QChar(0xFF1A)) ? QStringLiteral(":") : QString());
    return out;
}

} // namespace

// Each test reads the files it needs afresh and shares no state with the others, so any one can
// run alone. Most walk all languages, gather the offending entries in a list and fail once at the
// end with the list as message, so one run shows every problem the test found.
class TestTranslations : public QObject
{
    Q_OBJECT

    QStringList codes() const
    {
        // The languages most tests loop over. English is left out because its catalogue holds
        // plural forms only; the tests that want it add "en" themselves. As this is not a slot, Qt
        // Test does not run it as a test.
        QStringList out;
        for (const QString &c : vestra::model::Settings::supportedInterfaceLanguages())
            if (c != "system" && c != "en" && c != "zh")
                out << c;
        return out;
    }

private slots:
    void cataloguesAreCompiledIntoTheShareLayout()
    {
        // canonicalPath() resolves symbolic links and ".." on both sides, so two spellings of the
        // same folder compare equal.
        const QString dir = vestra::model::FileUtil::translationsDir().canonicalPath();
        QCOMPARE(dir, QDir(QStringLiteral(ORVO_BINARY_DIR "/share/orvo-quillmark/translations")).canonicalPath());
        for (const QString &code : codes()) {
            for (const char *base : {"vestra", "templates"}) {
                QTranslator t;
                // This overload derives the file name from the locale, the base name and the "_"
                // prefix, and adds ".qm" itself. For "fr" it can find vestra_fr.qm.
                QVERIFY2(t.load(QLocale(code), QLatin1String(base), "_", dir), qPrintable(code));
            }
        }
    }

    // lupdate over the sources of the designer and the engine finds no text
    // that a .ts file lacks and none that it holds in vain; otherwise the
    // sources need "cmake --build build --target orvo_translations_update".
    // The English catalogue holds only the counted texts ("-pluralonly").
    void catalogueSourcesFollowTheCode()
    {
        // lupdate rewrites the file it is given, so it works on a copy in a temporary folder and
        // the committed catalogues stay as they are.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList all = codes() << QStringLiteral("en");
        for (const QString &code : all) {
            const QString committed = vestraCatalogue(code);
            const QString updated = dir.filePath(QStringLiteral("vestra_%1.ts").arg(code));
            QVERIFY(QFile::copy(committed, updated));
            // "-no-obsolete" makes lupdate drop entries whose text has left the code. Without it
            // they would stay in the copy as vanished, both sets would still contain them, and the
            // second comparison below would find nothing.
            QStringList arguments{QStringLiteral("-project"), QStringLiteral(ORVO_VESTRA_PROJECT),
                                  QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral("-ts"), updated};
            if (code == QLatin1String("en"))
                arguments << QStringLiteral("-pluralonly");
            QProcess lupdate;
            lupdate.setProcessChannelMode(QProcess::MergedChannels);
            lupdate.start(QStringLiteral(ORVO_LUPDATE), arguments);
            // False after two minutes or when the process could not run. Only after this check
            // does the exit code belong to a finished run; on failure the merged channels put
            // lupdate's error output into the message.
            QVERIFY(lupdate.waitForFinished(120000));
            QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

            // The sets are compared in both directions. A text new in the code is only in "after"
            // and is reported as missing; one removed from the code is only in "before" and is
            // reported as no longer in the sources.
            const QSet<QString> before = catalogueEntries(committed);
            const QSet<QString> after = catalogueEntries(updated);
            QVERIFY(!before.isEmpty());
            QStringList differences;
            for (const QString &entry : after - before)
                differences << QStringLiteral("missing: ") + entry;
            for (const QString &entry : before - after)
                differences << QStringLiteral("no longer in the sources: ") + entry;
            differences.sort();
            QVERIFY2(differences.isEmpty(),
                     qPrintable(QStringLiteral("vestra_%1.ts does not follow the sources; run "
                                               "\"cmake --build build --target orvo_translations_update\" "
                                               "and commit the .ts files\n")
                                    .arg(code)
                                + differences.join(QLatin1Char('\n'))));
        }
    }

    // Every message of the shipped catalogues is finished, with every plural
    // form filled: no English left in a translated window.
    void shippedCataloguesAreFinished_data()
    {
        // One row per language and catalogue, named after the file, such as "vestra_fr" or
        // "templates_fr", so a failure names the catalogue at once.
        QTest::addColumn<QString>("path");
        for (const QString &code : codes())
            for (const char *base : {"vestra", "templates"})
                QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(base), code)))
                    << QStringLiteral(ORVO_SOURCE_DIR "/translations/%1_%2.ts").arg(QLatin1String(base), code);
    }
    void shippedCataloguesAreFinished()
    {
        QFETCH(QString, path);
        const QList<Entry> catalogue = entries(path);
        // An unreadable file gives no entries and so nothing unfinished; this floor keeps it from
        // passing.
        QVERIFY2(catalogue.size() > 50, qPrintable(path));
        QStringList unfinished;
        for (const Entry &e : catalogue) {
            // A plural entry without any numerusform has an empty list; an untranslated or partly
            // filled one has an empty string among its forms. contains(QString()) finds both null
            // and empty strings, because QString treats them as equal.
            const bool empty = e.forms.isEmpty() || e.forms.contains(QString());
            if (!e.finished || empty)
                unfinished << e.context + QStringLiteral(": ") + e.source;
        }
        QVERIFY2(unfinished.isEmpty(), qPrintable(QString::number(unfinished.size()) + QStringLiteral(" unfinished:\n")
                                                  + unfinished.mid(0, 40).join(QLatin1Char('\n'))));
    }

    // Every counted text has its English forms ("1 label", "2 labels"), so
    // that no window shows "label(s)".
    void englishPluralFormsAreFinished()
    {
        const QList<Entry> english = entries(vestraCatalogue(QStringLiteral("en")));
        QVERIFY(english.size() > 20);
        QStringList wrong;
        for (const Entry &e : english) {
            // English has two plural forms, singular and plural, so two non-empty strings are
            // expected. The "(s)" check catches a source text copied into a form unchanged.
            const bool formsOk = e.forms.size() == 2 && !e.forms.contains(QString())
                                 && !e.forms.join(QLatin1Char('|')).contains(QStringLiteral("(s)"));
            if (!e.numerus || !e.finished || !formsOk)
                wrong << e.context + QStringLiteral(": ") + e.source;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

        QTranslator plurals;
        // The compiled file is asked directly, without installing the translator. The count then
        // only selects the form, 1 the first and 2 the second, and "%n" stays in the result
        // because it is QCoreApplication::translate() that replaces it.
        QVERIFY(plurals.load(QStringLiteral("vestra_en.qm"), vestra::model::FileUtil::translationsDir().canonicalPath()));
        QCOMPARE(plurals.translate("vestra::PrintView", "%n page(s)", nullptr, 1), QStringLiteral("%n page"));
        QCOMPARE(plurals.translate("vestra::PrintView", "%n page(s)", nullptr, 2), QStringLiteral("%n pages"));
        // A text without a count is not in the English catalogue. The empty answer makes Qt fall
        // back to the source text, which is already English.
        QVERIFY(plurals.translate("vestra::PrintView", "Print").isEmpty());
    }

    // A text that counts something takes the count as %n with plural forms:
    // no "%1 label(s)" or "%1 copy/copies" left for a window to show as it is
    // ("Rotate object(s)" counts nothing).
    void countedTextsUsePluralForms()
    {
        // Matches a bracketed "s" after a word, as in "label(s)", or a pair such as "copy/copies".
        // An entry is wrong only if it also has a numbered placeholder and is not a plural entry.
        static const QRegularExpression counted(QStringLiteral("\\w\\(s\\)|\\w+/\\w+ies\\b"));
        static const QRegularExpression count(QStringLiteral("%L?\\d"));
        QStringList wrong;
        // One language is enough, as only source texts are examined and
        // catalogueSourcesFollowTheCode() holds each of these catalogues to the same code. The
        // English one would not do, since it has plural entries only.
        for (const Entry &e : entries(vestraCatalogue(QStringLiteral("fr"))))
            if (!e.numerus && e.source.contains(count) && e.source.contains(counted))
                wrong << e.context + QStringLiteral(": ") + e.source;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A finished translation keeps its source's placeholders, access letter,
    // HTML tags and closing ellipsis or colon (it may add an access letter).
    void finishedEntriesKeepTheSourcesMarks()
    {
        QStringList wrong;
        int checked = 0;
        const QStringList all = codes() << QStringLiteral("en");
        for (const QString &code : all) {
            for (const Entry &e : entries(vestraCatalogue(code))) {
                if (!e.finished)
                    continue;
                const QStringList wanted = marks(e.source);
                for (const QString &form : e.forms) {
                    // Counts forms, not entries, so a plural entry counts once for each form. The
                    // floor after the loops guards against catalogues that were not read or hardly
                    // finished.
                    ++checked;
                    QStringList got = marks(form);
                    // A menu entry the English leaves without a letter gets one
                    // in a translation.
                    if (wanted.at(1).isEmpty())
                        got[1].clear();
                    if (got != wanted)
                        wrong << code + QStringLiteral(" ") + e.context + QStringLiteral(": ") + e.source
                                     + QStringLiteral(" -> ") + form;
                }
            }
        }
        QVERIFY2(checked > 5000, qPrintable(QString::number(checked)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // translations/glossary.md, "Checked terms": each finished entry whose
    // English text holds a term holds the catalogue's agreed word for it.
    void glossaryTermsAreKept()
    {
        QFile file(QStringLiteral(ORVO_SOURCE_DIR "/translations/glossary.md"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The heading must be a line of exactly this text; indexOf() gives -1 otherwise.
        const int start = lines.indexOf(QStringLiteral("## Checked terms"));
        QVERIFY(start > 0);
        QStringList columns;
        QList<QStringList> rows;
        // Splits at a bar unless a backslash precedes it. A pattern with alternatives is written
        // "a\|b" in the table so that it stays in one cell; the loop below turns it back into
        // "a|b".
        static const QRegularExpression cellSplit(QStringLiteral("(?<!\\\\)\\|"));
        for (int i = start; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (!line.startsWith(QLatin1Char('|')) || line.startsWith(QStringLiteral("|---")))
                continue;
            // Takes off the outer bars before splitting, or each row would start and end with an
            // empty cell: "| a | b |" gives the cells "a" and "b". The first row found becomes the
            // column titles and the later ones the terms.
            QStringList cells = line.mid(1, line.size() - 2).split(cellSplit);
            for (QString &cell : cells)
                cell = cell.trimmed().replace(QStringLiteral("\\|"), QStringLiteral("|"));
            if (columns.isEmpty())
                columns = cells;
            else
                rows << cells;
        }
        QCOMPARE(columns.value(0), QStringLiteral("pattern"));
        QVERIFY(rows.size() > 10);

        QStringList wrong;
        int checked = 0;
        // The title of each further column is a language code and goes straight into the
        // catalogue's file name, so a misspelt title fails on the empty catalogue.
        for (int c = 1; c < columns.size(); ++c) {
            const QList<Entry> catalogue = entries(vestraCatalogue(columns.at(c)));
            QVERIFY2(!catalogue.isEmpty(), qPrintable(columns.at(c)));
            for (const QStringList &row : rows) {
                // An empty cell, or a row too short to reach this column, means there is no agreed
                // word for this language, and the term is skipped.
                const QString word = row.value(c);
                if (word.isEmpty())
                    continue;
                QString pattern = row.value(0);
                // The first and last characters of the cell enclose the expression and are not
                // part of it.
                pattern = pattern.mid(1, pattern.size() - 2);
                const QRegularExpression term(pattern, QRegularExpression::CaseInsensitiveOption);
                QVERIFY2(term.isValid(), qPrintable(pattern));
                for (const Entry &e : catalogue) {
                    // Access letters go first on both sides, because an "&" inside a word, as in
                    // "L&abel", would hide the term from the search.
                    if (!e.finished || !withoutAccessLetter(e.source).contains(term))
                        continue;
                    for (const QString &form : e.forms) {
                        ++checked;
                        if (!withoutAccessLetter(form).contains(word, Qt::CaseInsensitive))
                            wrong << columns.at(c) + QStringLiteral(" \"") + word + QStringLiteral("\": ") + e.source
                                         + QStringLiteral(" -> ") + form;
                    }
                }
            }
        }
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A menu entry and the window or chooser it opens bear one name: where a
    // menu caption ("Template && Asset &Library...") is, without its access
    // letter and ellipsis, the English text of another entry ("Template &
    // Asset Library", a window title), the catalogue says both alike.
    void menuEntriesAndTheirWindowsShareOneName()
    {
        const auto caption = [](const QString &text) {
            QString out = withoutAccessLetter(text).trimmed();
            if (out.endsWith(QStringLiteral("...")))
                out.chop(3);
            else if (out.endsWith(QChar(0x2026)))
                out.chop(1);
            return out.trimmed();
        };
        static const QRegularExpression accessLetter(QStringLiteral("&[^&\\s]"));
        QStringList wrong;
        int checked = 0;
        for (const QString &code : codes()) {
            const QList<Entry> catalogue = entries(vestraCatalogue(code));
            // Holds pointers into "catalogue", which is const and outlives the hash within this
            // pass of the loop. Several entries may share a key, as one text can occur in several
            // contexts, and each of them is compared with the menu.
            QMultiHash<QString, const Entry *> plain;
            for (const Entry &e : catalogue)
                if (e.finished && !e.numerus)
                    plain.insert(e.source.trimmed(), &e);
            for (const Entry &menu : catalogue) {
                const bool isMenu = QString(menu.source).remove(QStringLiteral("&&")).contains(accessLetter)
                                    || menu.source.trimmed().endsWith(QStringLiteral("..."));
                if (!menu.finished || menu.numerus || !isMenu)
                    continue;
                const QString name = caption(menu.source);
                // Single words are left out: "&Print..." shortens to "Print", a word that can be a
                // command in one place and a title in another and need not be translated alike.
                if (name == menu.source.trimmed() || name.split(QLatin1Char(' ')).size() < 2)
                    continue;
                // The translated menu text is shortened like the English one, while the other
                // entry's translation is only trimmed. An access letter or ellipsis in a window
                // title therefore counts as a difference.
                const QString said = caption(menu.forms.value(0));
                for (const Entry *other : plain.values(name)) {
                    ++checked;
                    if (other->forms.value(0).trimmed() != said)
                        wrong << QStringLiteral("%1 \"%2\": %3 in the menu, %4 in %5")
                                     .arg(code, name, said, other->forms.value(0), other->context);
                }
            }
        }
        QVERIFY2(checked > 20, qPrintable(QString::number(checked)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void templateSourcesHoldEveryTranslatableAttribute()
    {
        // Every "_" attribute of the shipped template files, in context "XmlStrings".
        QSet<QString> wanted;
        const QDir templates(QStringLiteral(ORVO_SOURCE_DIR "/templates"));
        for (const QString &name : templates.entryList({"*.xml"})) {
            QFile f(templates.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                // An underscore before the name marks an attribute's value as translatable. The
                // values go into a set, so a text used in many templates is expected once.
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.name().startsWith('_') && !a.value().isEmpty())
                        wanted.insert(a.value().toString());
            }
            // atEnd() is also true once the parser has met an error, so without this check a
            // broken file would end the loop early and its remaining texts would not be expected.
            QVERIFY(!xml.hasError());
        }
        QVERIFY2(wanted.contains("Labels"), qPrintable(QStringList(wanted.values()).join('|')));
        for (const QString &code : codes()) {
            QFile ts(QStringLiteral(ORVO_SOURCE_DIR "/translations/templates_%1.ts").arg(code));
            QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
            QDomDocument doc;
            QVERIFY(doc.setContent(&ts));
            QSet<QString> found;
            const QDomNodeList contexts = doc.elementsByTagName("context");
            for (int i = 0; i < contexts.size(); ++i) {
                const QDomElement c = contexts.at(i).toElement();
                QCOMPARE(c.firstChildElement("name").text(), QStringLiteral("XmlStrings"));
                const QDomNodeList sources = c.elementsByTagName("source");
                for (int j = 0; j < sources.size(); ++j)
                    found.insert(sources.at(j).toElement().text());
            }
            // Equal sets mean both directions hold: no template text is absent from the catalogue,
            // and no entry is left whose text the templates no longer use.
            QCOMPARE(found, wanted);
        }
    }
};

ORVO_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"

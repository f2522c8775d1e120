/*
 * Manages the operator profiles kept in a JSON store and shows the audit trail of changes to them.
 * Free functions edit, import and format the store as plain JSON values without touching widgets;
 * the dialogs call them and handle prompts, files and tables. A change runs through fixed steps:
 * copy the store, alter it in memory, write it, append an audit record, then refresh both tables.
 * When the write fails, the copy is put back, so memory keeps matching the file. Row numbers in
 * the profiles table double as indexes into the store's "users" array.
 */
#include "shell/UsersRolesDialog.h"
#include "model/Settings.h"

#include "services/ColumnFit.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/StatusMessage.h"
#include "services/UsersRoles.h"

#include "plugins-api/AtomicFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>

// Visible texts are translated in the main window's context.

namespace vestra {

namespace {

// UTC in ISO form with milliseconds, so stamps from different time zones compare directly and sort
// as text.
QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// The role ids as they are stored, all in lower case; usersRolesImportedStore lowers a role before
// it looks it up here. The role box lists them in this order.
const QStringList &roleIds()
{
    static const QStringList ids{QStringLiteral("admin"),    QStringLiteral("production"),
                                 QStringLiteral("operator"), QStringLiteral("designer"),
                                 QStringLiteral("proof"),    QStringLiteral("viewer")};
    return ids;
}

QString key(const char *k) { return QString::fromLatin1(k); }

// One line without extra spaces, which suits both a table cell and a file with one record per
// line.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Writes the whole content through a temporary file renamed into place.
bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    // Until commit() succeeds, a file already at this path keeps its old content. A short write is
    // cancelled, so a truncated file does not replace it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString homeFile(const char *name)
{
    return QDir::home().filePath(QString::fromLatin1(name));
}

} // namespace

// Only an explicit boolean false disables a profile. A missing key, null or the string "false"
// counts as enabled, so a new, empty profile starts enabled.
bool usersRolesProfileEnabled(const QJsonObject &profile)
{
    const QJsonValue enabled = profile.value(key("enabled"));
    return !(enabled.isBool() && !enabled.toBool());
}

// Returns the index of the first profile with this name, or -1. Case is ignored, so "Press" and
// "press" are the same user. The entry at skipIndex is left out, which lets an edited profile keep
// its own name or change just its case. The name is not trimmed here; callers pass it trimmed.
int usersRolesFindProfile(const QJsonArray &users, const QString &name, int skipIndex)
{
    for (int i = 0; i < users.size(); ++i) {
        if (i == skipIndex)
            continue;
        if (users.at(i).toObject().value(key("name")).toString().compare(name, Qt::CaseInsensitive)
            == 0)
            return i;
    }
    return -1;
}

// The cells follow the column order of the profiles table: active, enabled, name, role,
// permissions, notes. The active mark needs an exact match of the name, case included, so the
// store must hold the operator in the profile's own spelling.
QStringList usersRolesProfileRow(const QJsonObject &profile, const QString &activeOperator)
{
    const QString name = profile.value(key("name")).toString();
    QStringList permissions;
    for (const QJsonValue &p : profile.value(key("permissions")).toArray())
        permissions << p.toString();
    return {name == activeOperator ? QCoreApplication::translate("vestra::MainWindow", "Yes") : QString(),
            usersRolesProfileEnabled(profile) ? QCoreApplication::translate("vestra::MainWindow", "Yes") : QCoreApplication::translate("vestra::MainWindow", "No"),
            name,
            profile.value(key("role")).toString(),
            permissions.join(QStringLiteral(", ")),
            profile.value(key("notes")).toString()};
}

QString usersRolesSummary(const QJsonObject &store, const QString &storePath)
{
    const QString active = store.value(key("activeOperator")).toString();
    int enabled = 0;
    for (const QJsonValue &entry : store.value(key("users")).toArray())
        if (usersRolesProfileEnabled(entry.toObject()))
            ++enabled;
    // The three values are passed to one arg() call, which fills the places in a single pass. With
    // chained calls, an operator named "%2" would have its name replaced by the count.
    return QCoreApplication::translate("vestra::MainWindow", "Active operator: %1 | Enabled users: %2 | Local store: %3")
        .arg(active.isEmpty() ? QCoreApplication::translate("vestra::MainWindow", "none") : active, QString::number(enabled), storePath);
}

// Works on its own copy of the profile and overwrites just the edited keys, so other keys, such as
// "createdAt" on an existing profile, are carried over.
QJsonObject usersRolesEditedProfile(QJsonObject profile, const QString &name, const QString &role,
                                    bool enabled, const QStringList &permissions,
                                    const QString &notes, bool isNew)
{
    // Walking the catalogue instead of the given list puts the permissions in a fixed order and
    // drops unknown ids and repeats. If the catalogue runs a, b, c, the input c, a, x becomes a,
    // c.
    QStringList ordered;
    for (const QString &id : usersRolesPermissionIds())
        if (permissions.contains(id))
            ordered << id;
    // Taken once, so a new profile gets identical creation and update times.
    const QString now = nowText();
    profile.insert(key("name"), name.trimmed());
    profile.insert(key("role"), role);
    profile.insert(key("enabled"), enabled);
    profile.insert(key("permissions"), QJsonArray::fromStringList(ordered));
    profile.insert(key("notes"), notes.trimmed());
    if (isNew)
        profile.insert(key("createdAt"), now);
    profile.insert(key("updatedAt"), now);
    return profile;
}

// Refuses a name that is already taken, ignoring case, and then leaves the store as it was.
bool usersRolesAddProfile(QJsonObject &store, const QJsonObject &profile)
{
    QJsonArray users = store.value(key("users")).toArray();
    if (usersRolesFindProfile(users, profile.value(key("name")).toString()) >= 0)
        return false;
    // The array is a copy of the value in the store, so the change takes effect only once it is
    // inserted again. The functions below follow the same pattern.
    users.append(profile);
    store.insert(key("users"), users);
    return true;
}

// Returns false, with the store unchanged, for an index out of range or a name held by another
// profile.
bool usersRolesReplaceProfile(QJsonObject &store, int index, const QJsonObject &profile)
{
    QJsonArray users = store.value(key("users")).toArray();
    if (index < 0 || index >= users.size())
        return false;
    const QString newName = profile.value(key("name")).toString();
    if (usersRolesFindProfile(users, newName, index) >= 0)
        return false;
    // Read before the replacement, as the old name is needed to tell whether this profile is the
    // active operator.
    const QString oldName = users.at(index).toObject().value(key("name")).toString();
    users.replace(index, profile);
    store.insert(key("users"), users);
    // A renamed active operator stays the active operator.
    if (!oldName.isEmpty() && oldName == store.value(key("activeOperator")).toString())
        store.insert(key("activeOperator"), newName);
    return true;
}

// Returns the removed profile so that the caller can put it in the audit trail, or an empty object
// when the index is out of range.
QJsonObject usersRolesRemoveProfile(QJsonObject &store, int index)
{
    QJsonArray users = store.value(key("users")).toArray();
    if (index < 0 || index >= users.size())
        return {};
    const QJsonObject removed = users.at(index).toObject();
    users.removeAt(index);
    store.insert(key("users"), users);
    // The active operator must not keep naming a deleted profile. With users A, B, C and B active,
    // removing index 1 makes A active; removing the last remaining user leaves the name empty.
    if (removed.value(key("name")).toString() == store.value(key("activeOperator")).toString()) {
        store.insert(key("activeOperator"),
                     users.isEmpty() ? QString()
                                     : users.at(0).toObject().value(key("name")).toString());
    }
    return removed;
}

// Fails for an index out of range and for a disabled profile; in both cases the previous operator
// stays.
bool usersRolesSetActiveProfile(QJsonObject &store, int index)
{
    const QJsonArray users = store.value(key("users")).toArray();
    if (index < 0 || index >= users.size())
        return false;
    const QJsonObject profile = users.at(index).toObject();
    if (!usersRolesProfileEnabled(profile))
        return false;
    store.insert(key("activeOperator"), profile.value(key("name")).toString());
    return true;
}

// Builds a new store from the content of a file and changes nothing else. Either error holds a
// message for the user, or store holds the result. Entries are cleaned one by one, and a bad entry
// is skipped or repaired, so the import fails only if the content is no JSON object, lists no
// users or leaves no named profile.
UsersRolesImportResult usersRolesImportedStore(const QByteArray &fileContent)
{
    UsersRolesImportResult result;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(fileContent, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        result.error = QCoreApplication::translate("vestra::MainWindow", "The selected file is not a valid JSON object.");
        return result;
    }
    const QJsonObject file = doc.object();
    // A missing "users" key or a value that is no array gives an empty array here, so both end in
    // the same error.
    const QJsonArray entries = file.value(key("users")).toArray();
    if (entries.isEmpty()) {
        result.error = QCoreApplication::translate("vestra::MainWindow", "The selected file does not contain any users.");
        return result;
    }

    const QString now = nowText();
    const QStringList catalogue = usersRolesPermissionIds();
    QJsonArray cleaned;
    for (const QJsonValue &entryValue : entries) {
        const QJsonObject entry = entryValue.toObject();
        const QString name = entry.value(key("name")).toString().trimmed();
        // The first entry with a name wins. After "Press", a later " press " is trimmed, found in
        // the cleaned list and skipped. An entry that is no object has no name and is skipped too.
        if (name.isEmpty() || usersRolesFindProfile(cleaned, name) >= 0)
            continue;
        const QJsonValue roleValue = entry.value(key("role"));
        // " Admin " becomes "admin". A role that is missing, not text or not in roleIds falls back
        // to "operator".
        QString role = roleValue.isString() ? roleValue.toString().trimmed().toLower()
                                            : QStringLiteral("operator");
        if (!roleIds().contains(role))
            role = QStringLiteral("operator");
        QJsonArray permissions;
        for (const QJsonValue &p : entry.value(key("permissions")).toArray()) {
            const QString id = p.toString().trimmed();
            if (catalogue.contains(id))
                permissions.append(id);
        }
        // A list that is empty, missing or without a known id gets the defaults of the role, so
        // the role has to be settled first.
        if (permissions.isEmpty())
            permissions = usersRolesDefaultPermissions(role);
        const QJsonValue enabled = entry.value(key("enabled"));
        const QJsonValue created = entry.value(key("createdAt"));

        // Built from an empty object, so keys of the file other than those inserted below do not
        // reach the store.
        QJsonObject profile;
        profile.insert(key("name"), name);
        profile.insert(key("role"), role);
        // Gives the same answer as usersRolesProfileEnabled, but stores it as a real boolean.
        profile.insert(key("enabled"), enabled.isBool() ? enabled.toBool() : true);
        profile.insert(key("permissions"), permissions);
        profile.insert(key("notes"), entry.value(key("notes")).toString());
        // The creation time of the file is kept when it is text; the update time is that of the
        // import.
        profile.insert(key("createdAt"), created.isString() ? created.toString() : now);
        profile.insert(key("updatedAt"), now);
        cleaned.append(profile);
    }
    if (cleaned.isEmpty()) {
        result.error = QCoreApplication::translate("vestra::MainWindow", "The selected file does not contain any valid user profiles.");
        return result;
    }

    // The active operator is chosen in three steps: the one the file names, if enabled; else the
    // first enabled profile; else the first profile. If the file names "press" but that profile is
    // disabled, and "Proofing" is the first enabled one, "Proofing" becomes active.
    QString active;
    const QString wanted = file.value(key("activeOperator")).toString().trimmed();
    for (const QJsonValue &p : cleaned) {
        const QJsonObject profile = p.toObject();
        if (!wanted.isEmpty() && usersRolesProfileEnabled(profile)
            && profile.value(key("name")).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            // Takes the profile's spelling, not the file's, because the active name is later
            // compared with case.
            active = profile.value(key("name")).toString();
            break;
        }
    }
    if (active.isEmpty()) {
        for (const QJsonValue &p : cleaned) {
            if (usersRolesProfileEnabled(p.toObject())) {
                active = p.toObject().value(key("name")).toString();
                break;
            }
        }
    }
    if (active.isEmpty())
        active = cleaned.at(0).toObject().value(key("name")).toString();

    // Format and version are written anew; the values in the file are not consulted.
    QJsonObject store;
    store.insert(key("format"), QStringLiteral("ORVO_USERS_ROLES"));
    store.insert(key("schemaVersion"), 1);
    store.insert(key("activeOperator"), active);
    store.insert(key("users"), cleaned);
    store.insert(key("updatedAt"), now);
    result.store = store;
    return result;
}

// Returns the matching records, newest first, at most limit of them. The result is empty when the
// limit is zero or less or the log cannot be opened. The limit counts matches, so a rare filter
// text can lead the search back to the start of the file.
QList<UsersRolesAuditRow> usersRolesAuditRows(const QString &auditPath, const QString &filterText,
                                             int limit)
{
    QList<UsersRolesAuditRow> rows;
    // A FIFO or device at the log's name is skipped, never waited on.
    QFile file;
    if (limit <= 0
        || !orvo::files::openRegularFile(file, auditPath, std::numeric_limits<qint64>::max()))
        return rows;

    const QString filter = filterText.trimmed();
    // Turns one raw line into a row. Blank lines and lines that are no JSON object are skipped
    // silently, so one damaged record does not hide the others.
    auto take = [&](const QByteArray &rawLine) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty())
            return;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (!doc.isObject())
            return;
        const QJsonObject record = doc.object();
        UsersRolesAuditRow row;
        row.timestamp = record.value(key("timestamp")).toString();
        row.activeOperator = record.value(key("activeOperator")).toString();
        row.action = record.value(key("action")).toString();
        row.details = compact(record.value(key("details")).toObject());
        if (!filter.isEmpty()) {
            // The filter is searched in the four columns joined by spaces, with details as the
            // compact JSON that the table shows. A text may therefore match across neighbouring
            // columns, such as an operator followed by an action.
            const QString search = row.timestamp + QLatin1Char(' ') + row.activeOperator
                                   + QLatin1Char(' ') + row.action + QLatin1Char(' ')
                                   + row.details;
            if (!search.contains(filter, Qt::CaseInsensitive))
                return;
        }
        rows.append(row);
    };

    // The log only grows: read it from the end in blocks, newest line first.
    constexpr qint64 kBlock = 256 * 1024;
    // Caps the memory spent on one unfinished line. Once the carried piece grows past 16 MiB, the
    // whole line is given up.
    constexpr qint64 kLongestLine = 16 * 1024 * 1024;
    // Bytes from pos to the end have been read already. A log of 600 KiB is read in blocks of 256,
    // 256 and 88 KiB, starting at 344, 88 and 0 KiB.
    qint64 pos = file.size();
    QByteArray carry; // the start of a line whose beginning lies further back
    // Set while the search is still inside a line that was given up and looks for the newline
    // before it.
    bool droppingLongLine = false;
    while (pos > 0 && rows.size() < limit) {
        const qint64 n = qMin(kBlock, pos);
        pos -= n;
        if (!file.seek(pos))
            break;
        QByteArray chunk = file.read(n);
        // The log may be cut or replaced while it is read; on a short read the rows found so far
        // are returned.
        if (chunk.size() != n)
            break;
        // The carried piece follows this block in the file, so appending it rejoins the line that
        // the block boundary had cut.
        chunk.append(carry);
        qsizetype end = chunk.size();
        while (end > 0 && rows.size() < limit) {
            // Each newline found going backwards marks the start of the line that ends at end. For
            // "ab\ncd\n" the first round gives an empty line, which take ignores, the second gives
            // "cd", and "ab" stays for the carry because its start may lie in an earlier block.
            const qsizetype nl = chunk.lastIndexOf('\n', end - 1);
            if (nl < 0)
                break;
            // This newline stands before the given-up line, so the piece after it is that line's
            // beginning and is dropped. Normal reading resumes with the line before.
            if (droppingLongLine)
                droppingLongLine = false;
            else
                take(chunk.mid(nl + 1, end - nl - 1));
            end = nl;
        }
        carry = chunk.left(end);
        if (carry.size() > kLongestLine) {
            carry.clear();
            droppingLongLine = true;
        }
    }
    // The first line of the file has no newline before it, so the loop cannot finish it and it is
    // still in the carry when the start has been reached.
    if (pos == 0 && rows.size() < limit && !droppingLongLine)
        take(carry);
    return rows;
}

// Gives one JSON object per row, joined by newlines without a final one. The details are already
// compact JSON text and are written as a string under "detailsText", so a reader has to parse that
// string a second time.
QString usersRolesAuditText(const QList<UsersRolesAuditRow> &rows)
{
    QStringList lines;
    for (const UsersRolesAuditRow &row : rows) {
        QJsonObject o;
        o.insert(key("timestamp"), row.timestamp);
        o.insert(key("activeOperator"), row.activeOperator);
        o.insert(key("action"), row.action);
        o.insert(key("detailsText"), row.details);
        lines << compact(o);
    }
    return lines.join(QLatin1Char('\n'));
}

// Reads the rows back from the table instead of the log. Copying and saving thus give what the
// last refresh showed, even if the filter field has been edited since.
QString filteredUsersRolesAuditText(const QTableWidget *auditTable)
{
    QList<UsersRolesAuditRow> rows;
    auto cell = [auditTable](int r, int c) {
        const QTableWidgetItem *item = auditTable->item(r, c);
        // A cell without an item has a null pointer here and counts as empty text.
        return item ? item->text() : QString();
    };
    for (int r = 0; r < auditTable->rowCount(); ++r)
        rows.append({cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)});
    return usersRolesAuditText(rows);
}

// ---------------------------------------------------------------------------

UserProfileDialog::UserProfileDialog(const QJsonObject &profile, bool isNew, QWidget *parent)
    : QDialog(parent), mProfile(profile), mIsNew(isNew)
{
    setObjectName(QStringLiteral("UserProfileDialog"));
    setWindowTitle(isNew ? QCoreApplication::translate("vestra::MainWindow", "Add User") : QCoreApplication::translate("vestra::MainWindow", "Edit User"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    mName = new QLineEdit(profile.value(key("name")).toString(), this);
    mName->setObjectName(QStringLiteral("nameEdit"));
    form->addRow(QCoreApplication::translate("vestra::MainWindow", "Name"), mName);

    mRole = new QComboBox(this);
    mRole->setObjectName(QStringLiteral("roleCombo"));
    mRole->addItems(roleIds());
    // A new profile has no "role" key, so the box starts on "operator".
    const QString role = profile.contains(key("role")) ? profile.value(key("role")).toString()
                                                       : QStringLiteral("operator");
    mRole->setCurrentIndex(qMax(0, int(roleIds().indexOf(role))));
    form->addRow(QCoreApplication::translate("vestra::MainWindow", "Role"), mRole);

    mEnabled = new QCheckBox(QCoreApplication::translate("vestra::MainWindow", "Enabled"), this);
    mEnabled->setObjectName(QStringLiteral("enabledCheck"));
    mEnabled->setChecked(usersRolesProfileEnabled(profile));
    form->addRow(QCoreApplication::translate("vestra::MainWindow", "State"), mEnabled);

    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // Permissions held by the profile but absent from the catalogue get no box and are therefore
    // dropped when the profile is saved.
    const QJsonArray held = profile.value(key("permissions")).toArray();
    const QStringList ids = usersRolesPermissionIds();
    for (int i = 0; i < ids.size(); ++i) {
        auto *check = new QCheckBox(ids.at(i), panel);
        // The object name carries the permission id. The reset and accept() read it back from
        // there, so it must stay equal to the id in the catalogue.
        check->setObjectName(ids.at(i));
        check->setChecked(held.contains(QJsonValue(ids.at(i))));
        // Two boxes to a row, filled from left to right: the box with index 3 goes to row 1,
        // column 1.
        grid->addWidget(check, i / 2, i % 2);
        mPermissions << check;
    }
    form->addRow(QCoreApplication::translate("vestra::MainWindow", "Permissions"), panel);

    mNotes = new QPlainTextEdit(profile.value(key("notes")).toString(), this);
    mNotes->setObjectName(QStringLiteral("notesEdit"));
    mNotes->setMaximumHeight(90);
    form->addRow(QCoreApplication::translate("vestra::MainWindow", "Notes"), mNotes);

    auto *reset = new QPushButton(QCoreApplication::translate("vestra::MainWindow", "Reset permissions from role"), this);
    reset->setObjectName(QStringLiteral("resetPermissionsButton"));
    connect(reset, &QPushButton::clicked, this, &UserProfileDialog::resetPermissionsFromRole);
    layout->addWidget(reset);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &UserProfileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UserProfileDialog::reject);
    layout->addWidget(buttons);
}

// Sets every box to the default of the role now chosen, clearing boxes as well as ticking them.
// Choosing another role does not do this by itself, so hand-picked permissions survive a change of
// role until the button is pressed.
void UserProfileDialog::resetPermissionsFromRole()
{
    const QJsonArray defaults = usersRolesDefaultPermissions(mRole->currentText());
    for (QCheckBox *check : mPermissions)
        check->setChecked(defaults.contains(QJsonValue(check->objectName())));
}

// Hands over the result through mResult, which must be set before QDialog::accept() closes the
// dialog.
void UserProfileDialog::accept()
{
    const QString name = mName->text().trimmed();
    // With an empty name the dialog still closes as accepted, but with an empty result. addUser
    // and editUser take an empty profile as nothing to do, as they do after a cancel.
    if (name.isEmpty()) {
        mResult = QJsonObject();
        prompter().warning(parentWidget(), QCoreApplication::translate("vestra::MainWindow", "Users & Roles"), QCoreApplication::translate("vestra::MainWindow", "User name is required."));
        QDialog::accept();
        return;
    }
    QStringList permissions;
    for (QCheckBox *check : mPermissions)
        if (check->isChecked())
            permissions << check->objectName();
    // The original profile is passed along so that keys without a field in this dialog are kept.
    mResult = usersRolesEditedProfile(mProfile, name, mRole->currentText(), mEnabled->isChecked(),
                                      permissions, mNotes->toPlainText(), mIsNew);
    QDialog::accept();
}

// ---------------------------------------------------------------------------

UsersRolesDialog::UsersRolesDialog(const QJsonObject &store, QWidget *parent)
    : QDialog(parent),
      mStore(store),
      mFolder(usersRolesDirectoryPath()),
      mStorePath(usersRolesStorePath()),
      mAuditPath(usersRolesAuditPath())
{
    // The constructor leaves both tables empty. The caller fills them with the two refresh methods
    // before it runs the dialog, as toolsUsersRoles does.
    setObjectName(QStringLiteral("UsersRolesDialog"));
    setWindowTitle(QCoreApplication::translate("vestra::MainWindow", "Users & Roles"));
    resizeWithinScreen(this, QSize(1120, 760));

    auto *layout = new QVBoxLayout(this);

    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("summaryLabel"));
    mSummary->setWordWrap(true);
    // The text contains the operator's name, which in another format could be taken for markup.
    mSummary->setTextFormat(Qt::PlainText);
    layout->addWidget(mSummary);

    auto setUpTable = [this](QTableWidget *table, const QStringList &headers) {
        table->setColumnCount(headers.size());
        table->setHorizontalHeaderLabels(headers);
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->setVisible(false);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Cells are for display; profiles change through the buttons, so each change gets its
        // checks and its audit record.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    };

    mProfiles = new QTableWidget(this);
    mProfiles->setAccessibleName(QCoreApplication::translate("vestra::MainWindow", "Operator profiles"));
    mProfiles->setObjectName(QStringLiteral("profilesTable"));
    setUpTable(mProfiles, {QCoreApplication::translate("vestra::MainWindow", "Active"), QCoreApplication::translate("vestra::MainWindow", "Enabled"), QCoreApplication::translate("vestra::MainWindow", "Name"), QCoreApplication::translate("vestra::MainWindow", "Role"),
                           QCoreApplication::translate("vestra::MainWindow", "Permissions"), QCoreApplication::translate("vestra::MainWindow", "Notes")});
    mProfiles->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(mProfiles, 1);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    // The row is captured by reference, so a later assignment to buttonRow sends further buttons
    // to another layout. The lambda is used only while this constructor runs, so the reference
    // stays valid.
    auto addButton = [this, &buttonRow](const QString &text, const char *name,
                                       void (UsersRolesDialog::*slot)()) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        // Inside a dialog, push buttons are auto-default, and Return in the filter field would
        // press one of them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        buttonRow->addWidget(button);
        return button;
    };
    addButton(QCoreApplication::translate("vestra::MainWindow", "Add..."), "addButton", &UsersRolesDialog::addUser);
    addButton(QCoreApplication::translate("vestra::MainWindow", "Edit..."), "editButton", &UsersRolesDialog::editUser);
    addButton(QCoreApplication::translate("vestra::MainWindow", "Delete"), "deleteButton", &UsersRolesDialog::deleteUser);
    addButton(QCoreApplication::translate("vestra::MainWindow", "Set Active Operator"), "setActiveButton", &UsersRolesDialog::setActiveOperator);
    buttonRow->addStretch();
    addButton(QCoreApplication::translate("vestra::MainWindow", "Import Profiles..."), "importButton", &UsersRolesDialog::importProfiles);
    addButton(QCoreApplication::translate("vestra::MainWindow", "Export Profiles..."), "exportButton", &UsersRolesDialog::exportProfiles);
    addButton(QCoreApplication::translate("vestra::MainWindow", "Open Folder..."), "openFolderButton", &UsersRolesDialog::openFolder);
    addButton(QCoreApplication::translate("vestra::MainWindow", "Copy Audit"), "copyAuditButton", &UsersRolesDialog::copyAudit);
    layout->addLayout(buttonRow);

    auto *auditLabel = new QLabel(QCoreApplication::translate("vestra::MainWindow", "Audit trail"), this);
    auditLabel->setStyleSheet(QStringLiteral("font-weight: 600;"));
    layout->addWidget(auditLabel);

    auto *filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(0, 0, 0, 0);
    mFilter = new QLineEdit(this);
    mFilter->setObjectName(QStringLiteral("auditFilter"));
    mFilter->setPlaceholderText(QCoreApplication::translate("vestra::MainWindow", "Filter audit by operator, action or details"));
    mFilter->setAccessibleName(QCoreApplication::translate("vestra::MainWindow", "Filter audit"));
    // The log is read again on Return or through the refresh button, not at each keystroke.
    connect(mFilter, &QLineEdit::returnPressed, this, &UsersRolesDialog::refreshUsersRolesAudit);
    filterRow->addWidget(mFilter, 1);
    // From here addButton fills the filter row instead of the row of profile buttons.
    buttonRow = filterRow;
    addButton(QCoreApplication::translate("vestra::MainWindow", "Refresh Audit"), "refreshAuditButton", &UsersRolesDialog::refreshUsersRolesAudit);
    addButton(QCoreApplication::translate("vestra::MainWindow", "Save Filtered Audit..."), "saveAuditButton", &UsersRolesDialog::saveFilteredAudit);
    layout->addLayout(filterRow);

    mAudit = new QTableWidget(this);
    mAudit->setAccessibleName(QCoreApplication::translate("vestra::MainWindow", "Audit trail"));
    mAudit->setObjectName(QStringLiteral("auditTable"));
    setUpTable(mAudit, {QCoreApplication::translate("vestra::MainWindow", "Timestamp"), QCoreApplication::translate("vestra::MainWindow", "Operator"), QCoreApplication::translate("vestra::MainWindow", "Action"), QCoreApplication::translate("vestra::MainWindow", "Details")});
    layout->addWidget(mAudit, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Return belongs to the audit filter, never to Close.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Reports go to the parent's status display and not to a message box, so success does not
    // interrupt the user.
    mReport = [parent](const QString &text, int timeout) { showStatusMessage(parent, text, timeout); };
}

void UsersRolesDialog::report(const QString &text)
{
    if (mReport)
        mReport(text, 5000);
}

// Does more than its name says: besides filling the table and the summary it stores the active
// operator in the settings and announces the change. Call it after the store has been written,
// otherwise other parts learn of an operator that is not saved.
void UsersRolesDialog::refreshUsersRolesTable()
{
    // Going through zero rows drops the old items and with them the selection, so the user selects
    // again before the next edit.
    mProfiles->setRowCount(0);
    const QString active = mStore.value(key("activeOperator")).toString();
    const QJsonArray users = mStore.value(key("users")).toArray();
    mProfiles->setRowCount(users.size());
    for (int r = 0; r < users.size(); ++r) {
        const QStringList cells = usersRolesProfileRow(users.at(r).toObject(), active);
        for (int c = 0; c < cells.size(); ++c)
            mProfiles->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    fitColumnsToView(mProfiles);
    mSummary->setText(usersRolesSummary(mStore, mStorePath));
    QSettings settings;
    settings.setValue(QStringLiteral("UsersRoles/activeOperator"), active);
    model::Settings::syncFile();
    // Emitted after the setting is stored, so a listener that reads it finds the new name.
    emit UsersRolesNotifier::instance()->changed();
}

// Reads the log again with the current filter. It runs after each recorded change, so the new
// record appears at the top unless the filter hides it.
void UsersRolesDialog::refreshUsersRolesAudit()
{
    const QList<UsersRolesAuditRow> rows = usersRolesAuditRows(mAuditPath, mFilter->text());
    mAudit->setRowCount(0);
    mAudit->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const UsersRolesAuditRow &row = rows.at(r);
        mAudit->setItem(r, 0, new QTableWidgetItem(row.timestamp));
        mAudit->setItem(r, 1, new QTableWidgetItem(row.activeOperator));
        mAudit->setItem(r, 2, new QTableWidgetItem(row.action));
        mAudit->setItem(r, 3, new QTableWidgetItem(row.details));
    }
    fitColumnsToView(mAudit);
}

// Rows are selected whole and one at a time, so the first selected item is enough to tell the row;
// -1 means no selection.
int UsersRolesDialog::selectedRow() const
{
    const QList<QTableWidgetItem *> items = mProfiles->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

// On true, *row is a valid index into the "users" array, which callers use without checking again.
// On false the user has been told already and the caller just returns.
bool UsersRolesDialog::requireSelection(int *row)
{
    *row = selectedRow();
    if (*row >= 0 && *row < mStore.value(key("users")).toArray().size())
        return true;
    prompter().information(this, QCoreApplication::translate("vestra::MainWindow", "Users & Roles"), QCoreApplication::translate("vestra::MainWindow", "Select a user first."));
    return false;
}

// The caller passes the store as it was before the change. On failure that copy comes back, so the
// dialog does not go on showing, or later write, a change that the user was told is not saved.
bool UsersRolesDialog::commitStore(const QJsonObject &previous)
{
    if (writeUsersRolesRoot(mStorePath, mStore))
        return true;
    mStore = previous;
    prompter().critical(this, QCoreApplication::translate("vestra::MainWindow", "Users & Roles"), QCoreApplication::translate("vestra::MainWindow", "Could not save local user profiles."));
    return false;
}

// An empty object means that nothing is to be saved, so callers test the profile and need not know
// the dialog's code.
QJsonObject UsersRolesDialog::editUsersRolesProfile(const QJsonObject &profile, bool isNew)
{
    UserProfileDialog dialog(profile, isNew, this);
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return {};
    return dialog.editedProfile();
}

void UsersRolesDialog::addUser()
{
    const QJsonObject profile = editUsersRolesProfile(QJsonObject(), true);
    if (profile.isEmpty())
        return;
    // The copy has to be taken before usersRolesAddProfile alters mStore, or commitStore would
    // have nothing to go back to.
    const QJsonObject previous = mStore;
    if (!usersRolesAddProfile(mStore, profile)) {
        prompter().warning(this, QCoreApplication::translate("vestra::MainWindow", "Users & Roles"), QCoreApplication::translate("vestra::MainWindow", "A user with this name already exists."));
        return;
    }
    if (!commitStore(previous))
        return;
    // Recorded after the write has succeeded, so the trail does not list a creation that was
    // refused or not saved. The other changes keep the same order.
    appendUsersRolesAudit(QStringLiteral("user-created"), profile);
    refreshUsersRolesTable();
    refreshUsersRolesAudit();
}

void UsersRolesDialog::editUser()
{
    int row;
    if (!requireSelection(&row))
        return;
    const QJsonObject current = mStore.value(key("users")).toArray().at(row).toObject();
    const QJsonObject profile = editUsersRolesProfile(current, false);
    if (profile.isEmpty())
        return;
    const QJsonObject previous = mStore;
    // The row has been checked above, so false means here that another profile holds the name.
    if (!usersRolesReplaceProfile(mStore, row, profile)) {
        prompter().warning(this, QCoreApplication::translate("vestra::MainWindow", "Users & Roles"), QCoreApplication::translate("vestra::MainWindow", "A user with this name already exists."));
        return;
    }
    if (!commitStore(previous))
        return;
    appendUsersRolesAudit(QStringLiteral("user-updated"), profile);
    refreshUsersRolesTable();
    refreshUsersRolesAudit();
}

void UsersRolesDialog::deleteUser()
{
    int row;
    if (!requireSelection(&row))
        return;
    const QString name =
        mStore.value(key("users")).toArray().at(row).toObject().value(key("name")).toString();
    if (prompter().question(this, QCoreApplication::translate("vestra::MainWindow", "Users & Roles"), QCoreApplication::translate("vestra::MainWindow", "Delete user '%1'?").arg(name),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Taken after the question, when the deletion is certain to be tried.
    const QJsonObject previous = mStore;
    // This may also hand the active operator on to another profile. The refresh below then stores
    // and announces the new one.
    const QJsonObject removed = usersRolesRemoveProfile(mStore, row);
    if (!commitStore(previous))
        return;
    appendUsersRolesAudit(QStringLiteral("user-deleted"), removed);
    refreshUsersRolesTable();
    refreshUsersRolesAudit();
}

void UsersRolesDialog::setActiveOperator()
{
    int row;
    if (!requireSelection(&row))
        return;
    const QJsonObject previous = mStore;
    // As the row is known to be valid, the one reason left for false is a disabled profile.
    if (!usersRolesSetActiveProfile(mStore, row)) {
        prompter().warning(this, QCoreApplication::translate("vestra::MainWindow", "Users & Roles"),
                           QCoreApplication::translate("vestra::MainWindow", "Disabled users cannot become the active operator."));
        return;
    }
    if (!commitStore(previous))
        return;
    appendUsersRolesAudit(QStringLiteral("active-operator-changed"),
                          mStore.value(key("users")).toArray().at(row).toObject());
    refreshUsersRolesTable();
    refreshUsersRolesAudit();
}

void UsersRolesDialog::openFolder()
{
    opener().openUrl(QUrl::fromLocalFile(mFolder));
}

void UsersRolesDialog::copyAudit()
{
    QApplication::clipboard()->setText(filteredUsersRolesAuditText(mAudit));
    report(QCoreApplication::translate("vestra::MainWindow", "Filtered Users & Roles audit copied."));
}

void UsersRolesDialog::saveFilteredAudit()
{
    const QString path = prompter().saveFileName(
        this, QCoreApplication::translate("vestra::MainWindow", "Save Filtered Audit"), homeFile("quillmark-users-audit.jsonl"),
        QCoreApplication::translate("vestra::MainWindow", "JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)"), nullptr);
    if (path.isEmpty())
        return;
    // The joined text has no final newline, so one is added to end the last record.
    if (!writeFileAtomically(path, filteredUsersRolesAuditText(mAudit).toUtf8() + '\n')) {
        prompter().critical(this, QCoreApplication::translate("vestra::MainWindow", "Save Filtered Audit"), QCoreApplication::translate("vestra::MainWindow", "Could not write audit file."));
        return;
    }
    report(QCoreApplication::translate("vestra::MainWindow", "Filtered Users & Roles audit saved."));
}

// Writes the complete store, active operator included, in the form that importProfiles reads back.
void UsersRolesDialog::exportProfiles()
{
    const QString path = prompter().saveFileName(
        this, QCoreApplication::translate("vestra::MainWindow", "Export User Profiles"), homeFile("quillmark-user-profiles.json"),
        QCoreApplication::translate("vestra::MainWindow", "JSON files (*.json);;All files (*)"), nullptr);
    if (path.isEmpty())
        return;
    if (!writeFileAtomically(path, QJsonDocument(mStore).toJson(QJsonDocument::Indented))) {
        prompter().critical(this, QCoreApplication::translate("vestra::MainWindow", "Export User Profiles"),
                            QCoreApplication::translate("vestra::MainWindow", "Could not write selected profiles file."));
        return;
    }
    // The audit record keeps the destination and the number of users, not the profiles themselves.
    QJsonObject details;
    details.insert(key("destination"), path);
    details.insert(key("userCount"), mStore.value(key("users")).toArray().size());
    appendUsersRolesAudit(QStringLiteral("users-profiles-exported"), details);
    refreshUsersRolesAudit();
    report(QCoreApplication::translate("vestra::MainWindow", "Users & Roles profiles exported."));
}

// The steps go from harmless to final: read the file, build the new store, back up the old one,
// replace it, and then take it over in memory. A failure at any step ends the import with the
// dialog's store unchanged.
void UsersRolesDialog::importProfiles()
{
    const QString title = QCoreApplication::translate("vestra::MainWindow", "Import User Profiles");
    const QString path = prompter().openFileName(this, title, QDir::homePath(),
                                                 QCoreApplication::translate("vestra::MainWindow", "JSON files (*.json);;All files (*)"),
                                                 nullptr);
    if (path.isEmpty())
        return;

    QByteArray content;
    if (!orvo::files::readRegularFile(path, kUsersRolesImportLimit, content)) {
        prompter().critical(this, title, QCoreApplication::translate("vestra::MainWindow", "Could not read selected profiles file."));
        return;
    }
    // Checked in full before the disk is touched, so an unusable file leaves neither a backup nor
    // a changed store.
    const UsersRolesImportResult imported = usersRolesImportedStore(content);
    if (!imported.error.isEmpty()) {
        prompter().critical(this, title, imported.error);
        return;
    }

    // UTC time down to the millisecond keeps the names of successive backups apart, and they sort
    // by age.
    const QString backup = QDir(mFolder).filePath(
        QStringLiteral("users.backup-%1.json")
            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))));
    // The backup is made from the store's bytes, read as the store is read:
    // a FIFO or device there is never copied or waited on.
    QByteArray previous;
    const bool hasStore = QFileInfo::exists(mStorePath);
    // If a store exists, it must be read and copied successfully, otherwise the import stops
    // before the store is replaced.
    if (hasStore
        && (!orvo::files::readRegularFile(mStorePath, kUsersStoreMaxBytes, previous)
            || orvo::files::writeFileThroughTemporary(backup, previous, false)
                   != orvo::files::WriteResult::Ok)) {
        prompter().critical(this, title, QCoreApplication::translate("vestra::MainWindow", "Could not back up local user profiles."));
        return;
    }
    // Writes the imported store directly instead of using commitStore. mStore is assigned after
    // success, so there is nothing to put back on failure.
    if (!writeUsersRolesRoot(mStorePath, imported.store)) {
        prompter().critical(this, title, QCoreApplication::translate("vestra::MainWindow", "Could not replace local user profiles."));
        return;
    }
    mStore = imported.store;

    QJsonObject details;
    details.insert(key("source"), path);
    details.insert(key("backup"), backup);
    details.insert(key("userCount"), mStore.value(key("users")).toArray().size());
    details.insert(key("activeOperator"), mStore.value(key("activeOperator")).toString());
    appendUsersRolesAudit(QStringLiteral("users-profiles-imported"), details);
    refreshUsersRolesTable();
    refreshUsersRolesAudit();
    prompter().information(this, title,
                           QCoreApplication::translate("vestra::MainWindow", "User profiles imported. A local backup was created before "
                                "replacement."));
}

// Entry point of the tool. Without the "manage-users" permission of the active operator it returns
// before any file is touched.
void toolsUsersRoles(QWidget *mainWindow)
{
    if (!requireActiveOperatorPermission(mainWindow, QStringLiteral("manage-users"),
                                         QCoreApplication::translate("vestra::MainWindow", "Users & Roles")))
        return;
    // The folder has to exist before the store is written into it.
    QDir().mkpath(usersRolesDirectoryPath());
    const QJsonObject store = usersRolesRoot();
    writeUsersRolesRoot(usersRolesStorePath(), store);

    UsersRolesDialog dialog(store, mainWindow);
    // Both tables are filled before the dialog is run, since its constructor does not do it. This
    // first refresh also brings the stored operator setting in line with the store.
    dialog.refreshUsersRolesTable();
    dialog.refreshUsersRolesAudit();
    prompter().exec(&dialog);
}

} // namespace vestra

#pragma once

#include <QString>

namespace vestra::model {

// The program's identity texts and its system report.
namespace Version {

extern const QString ORGANIZATION_NAME;
extern const QString ORGANIZATION_DOMAIN;
extern const QString APPLICATION_NAME;
extern const QString DESKTOP_FILE_NAME;
extern const QString WEBSITE;
extern const QString BUG_WEBSITE;
extern const QString STRING;
extern const QString LONG_STRING;

// Version, system and locale lines; no line feed at the end.
QString details();

} // namespace Version

} // namespace vestra::model

#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

namespace vestra::model {

// A named ink: the alternate colour stands in for it on composite output.
struct SpotColor
{
    QString name;
    QString library;
    QColor alternateColor;
    double tintPercent = 100.0;
    bool overprint = false;

    // A name (after trimming) and a valid alternate colour; nothing else is checked.
    bool isValid() const;

    // The one JSON form in which spot colours leave the program.
    QJsonObject toJson() const;
};

} // namespace vestra::model

#pragma once
#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtXml/QtXml>

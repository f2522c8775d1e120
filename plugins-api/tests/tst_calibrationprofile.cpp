/*
 * Checks how calibration profiles are recognised, how their media, target and printer are looked
 * up, and how their options become a variant map. Identity values are read from the measurement
 * object first and from the top level second, and the options map then takes its target id from
 * the same lookup. The cases build JSON inline and share no state, so they can run in any order.
 */
#include "plugins-api/CalibrationProfile.h"
#include "tests/support/TestMain.h"

#include <QJsonDocument>

using namespace orvo::plugins;

namespace {

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestCalibrationProfile : public QObject
{
    Q_OBJECT

private slots:
    // Format and version must both match exactly, and the version must be a string: the number 1.0
    // is refused. Keep the rows valid JSON, because text that fails to parse becomes an empty
    // object, which also counts as no profile.
    void recognised_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("isProfile");
        QTest::newRow("profile") << QByteArray(R"({"format": "ORVO_CALIBRATION_PROFILE", "schemaVersion": "1.0"})") << true;
        QTest::newRow("no version") << QByteArray(R"({"format": "ORVO_CALIBRATION_PROFILE"})") << false;
        QTest::newRow("numeric version") << QByteArray(R"({"format": "ORVO_CALIBRATION_PROFILE", "schemaVersion": 1.0})") << false;
        QTest::newRow("other version") << QByteArray(R"({"format": "ORVO_CALIBRATION_PROFILE", "schemaVersion": "1.0.0"})") << false;
        QTest::newRow("lower case format") << QByteArray(R"({"format": "orvo_calibration_profile", "schemaVersion": "1.0"})") << false;
        QTest::newRow("other format") << QByteArray(R"({"format": "ORVO_AUTOMATION_JOB", "schemaVersion": "1.0"})") << false;
        QTest::newRow("empty") << QByteArray("{}") << false;
    }

    void recognised()
    {
        QFETCH(QByteArray, profile);
        QFETCH(bool, isProfile);
        QCOMPARE(isCalibrationProfileJson(QJsonDocument::fromJson(profile).object()), isProfile);
    }

    // Each of the three values falls back on its own. In the "fallback" row the target comes from
    // the measurement while media and printer come from the top level.
    void identity_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("mediaId");
        QTest::addColumn<QString>("targetId");
        QTest::addColumn<QString>("printerModel");
        QTest::newRow("measured") << QByteArray(R"({"measurement": {"mediaId": "m1", "targetId": "t1", "printerModel": "P1"},
                                                     "mediaId": "top", "targetId": "top", "printerModel": "top"})")
                                  << "m1" << "t1" << "P1";
        QTest::newRow("fallback") << QByteArray(R"({"measurement": {"targetId": "t1"}, "mediaId": "top", "printerModel": "P2"})")
                                  << "top" << "t1" << "P2";
        // A value that is not a string is treated as absent, so the search goes on to the top
        // level instead of giving "5".
        QTest::newRow("number passed over") << QByteArray(R"({"measurement": {"mediaId": 5}, "mediaId": "top"})")
                                            << "top" << "" << "";
        QTest::newRow("measurement not an object") << QByteArray(R"({"measurement": "x", "targetId": "t"})")
                                                   << "" << "t" << "";
        QTest::newRow("nothing") << QByteArray(R"({"mediaId": 3})") << "" << "" << "";
    }

    void identity()
    {
        QFETCH(QByteArray, profile);
        QFETCH(QString, mediaId);
        QFETCH(QString, targetId);
        QFETCH(QString, printerModel);
        const QJsonObject object = QJsonDocument::fromJson(profile).object();
        QCOMPARE(calibrationProfileMediaId(object), mediaId);
        QCOMPARE(calibrationProfileTargetId(object), targetId);
        QCOMPARE(calibrationProfilePrinterModel(object), printerModel);
    }

    // The stored profileTargetId and profilePath are both "old", so the test shows that the
    // measured target and the path argument replace them. Other options pass through, with nested
    // objects and arrays converted to maps and lists.
    void options()
    {
        const QJsonObject profile = json(R"({"measurement": {"targetId": "position-crosshair"},
            "profileOptions": {"offsetXMm": 0.5, "profileTargetId": "old", "profilePath": "old",
                               "nested": {"a": [1, "b"]}}})");
        const QVariantMap withPath = calibrationProfileOptions(profile, "/p/profile.json");
        QCOMPARE(withPath.value("offsetXMm").toDouble(), 0.5);
        QCOMPARE(withPath.value("profileTargetId").toString(), QString("position-crosshair"));
        QCOMPARE(withPath.value("profilePath").toString(), QString("/p/profile.json"));
        QCOMPARE(withPath.value("nested").toMap().value("a").toList().size(), 2);

        // An array in place of the options object counts as no options. The target id is still
        // added, though empty, while an empty path adds no entry.
        const QVariantMap noPath = calibrationProfileOptions(json(R"({"profileOptions": []})"), "");
        QCOMPARE(noPath, (QVariantMap{{"profileTargetId", QString()}}));
        // An invalid variant would also convert to an empty string, so the type is checked to show
        // that a real QString was stored.
        QVERIFY(noPath.value("profileTargetId").metaType() == QMetaType::fromType<QString>());

        // Without a path the stored entry stays.
        QCOMPARE(calibrationProfileOptions(profile, "").value("profilePath").toString(), QString("old"));
    }
};

ORVO_TEST_MAIN(TestCalibrationProfile)
#include "tst_calibrationprofile.moc"

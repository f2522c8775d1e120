#pragma once

#include <map>
#include <string>
#include <vector>

namespace plexbar {

class Barcode;

// Process-wide registry of barcode encoders by type id.
class Factory
{
public:
    using BarcodeCreateFct = Barcode *(*)();

    static void init();

    // A new encoder owned by the caller, or null for an unknown id (exact, case-sensitive).
    static Barcode *createBarcode(const std::string &typeId);
    static void registerType(const std::string &typeId, BarcodeCreateFct createFct);
    static bool isTypeSupported(const std::string &typeId);
    static std::vector<std::string> getSupportedTypes();

private:
    static std::map<std::string, BarcodeCreateFct> mBarcodeTypeMap;
    static std::vector<std::string> mSupportedTypes;
    static bool singletonInstance;
};

} // namespace plexbar

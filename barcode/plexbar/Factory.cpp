/*
 * Maps type ids to creation functions and fills itself with the built-in encoders on first use.
 * Every public entry point calls init first, so callers need no setup step.
 */
#include "barcode/plexbar/Factory.h"

#include "barcode/plexbar/BarcodeCode39.h"
#include "barcode/plexbar/BarcodeDataMatrix.h"
#include "barcode/plexbar/BarcodeOnecode.h"
#include "barcode/plexbar/BarcodePostnet.h"
#include "barcode/plexbar/BarcodeUpcBase.h"

namespace plexbar {

std::map<std::string, Factory::BarcodeCreateFct> Factory::mBarcodeTypeMap;
std::vector<std::string> Factory::mSupportedTypes;
bool Factory::singletonInstance = false;

void Factory::init()
{
    if (singletonInstance)
        return;
    // Set before the registrations, because registerType calls init again and would otherwise
    // recurse without end.
    singletonInstance = true;
    registerType("code39", &BarcodeCode39::create);
    registerType("code39ext", &BarcodeCode39Ext::create);
    registerType("upc-a", &BarcodeUpcA::create);
    registerType("ean-13", &BarcodeEan13::create);
    registerType("postnet", &BarcodePostnet::create);
    registerType("postnet-5", &BarcodePostnet5::create);
    registerType("postnet-9", &BarcodePostnet9::create);
    registerType("postnet-11", &BarcodePostnet11::create);
    registerType("cepnet", &BarcodeCepnet::create);
    registerType("onecode", &BarcodeOnecode::create);
    registerType("datamatrix", &BarcodeDataMatrix::create);
}

Barcode *Factory::createBarcode(const std::string &typeId)
{
    init();
    const auto it = mBarcodeTypeMap.find(typeId);
    // A type registered with a null function is treated like an unknown id here, although
    // isTypeSupported still reports it.
    if (it == mBarcodeTypeMap.end() || !it->second)
        return nullptr;
    return it->second();
}

void Factory::registerType(const std::string &typeId, BarcodeCreateFct createFct)
{
    // Puts the built-in types in first, so a caller's registration under the same id replaces the
    // built-in function rather than being overwritten later.
    init();
    mBarcodeTypeMap[typeId] = createFct;
    mSupportedTypes.push_back(typeId);
}

bool Factory::isTypeSupported(const std::string &typeId)
{
    init();
    return mBarcodeTypeMap.count(typeId) > 0;
}

std::vector<std::string> Factory::getSupportedTypes()
{
    init();
    return mSupportedTypes;
}

} // namespace plexbar

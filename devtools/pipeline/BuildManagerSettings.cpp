/*
 * Fills the store settings from environment variables, one variable per field, through a helper
 * that leaves a field alone when there is nothing to read.
 */
#include "devtools/pipeline/BuildManagerSettings.h"

#include <cstdlib>

namespace devtools {

namespace {

void FromVariable(const char* name, std::string& value) {
    // An empty variable counts as unset: the field keeps the value it had from default
    // construction, and no error tells the caller which settings were absent.
    if (const char* text = std::getenv(name); text != nullptr && *text != '\0') value = text;
}

}  // namespace

BuildManagerSettings BuildManagerSettings::FromEnvironment() {
    BuildManagerSettings settings;
    FromVariable("BUNDLE_STORE_ACCESS_KEY", settings.S3AccessKey);
    FromVariable("BUNDLE_STORE_SECRET_KEY", settings.S3SecretKey);
    FromVariable("BUNDLE_STORE_BUCKET", settings.S3BucketName);
    FromVariable("BUNDLE_STORE_REGION", settings.S3Region);
    FromVariable("GCDN_STORE_ACCESS_KEY", settings.GcdnS3AccessKey);
    FromVariable("GCDN_STORE_SECRET_KEY", settings.GcdnS3SecretKey);
    FromVariable("GCDN_STORE_BUCKET", settings.GcdnS3BucketName);
    FromVariable("GCDN_STORE_REGION", settings.GcdnS3Region);
    FromVariable("R2_STORE_ACCESS_KEY", settings.R2AccessKey);
    FromVariable("R2_STORE_SECRET_KEY", settings.R2SecretKey);
    FromVariable("R2_STORE_BUCKET", settings.R2BucketName);
    FromVariable("R2_STORE_URL", settings.R2Url);
    return settings;
}

}  // namespace devtools

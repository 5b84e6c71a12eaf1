/*
 * Feeds the fuzzer's bytes to the pet catalogue as its JSON document; once read, each listed pet
 * is either kept or answered by one error, and an empty list by one.
 */
#include "fuzz/catalogue_fuzz.h"
#include "game/meta/pets/pet_resource.h"

using namespace pawpair;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Catalogue<PetResource> pets{
        .name = PetResource::kResourceName,
        .listed = [](const nlohmann::json& document) { return document.at("pets").size(); },
        .kept = [](const PetResource& read) { return read.petDatas.size(); },
        .most = PetResource::kMaxPets,
        .reportsEmpty = true};
    fuzz::FuzzCatalogue(pets, data, size);
    return 0;
}

// Objects whose constructors take counted references to themselves.
#include <gtest/gtest.h>

#include "runtime/Access.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Registry.h"

namespace {

int gAlive = 0;

// Like a sprite whose constructor calls a method that returns the sprite itself.
class SelfReferring : public runtime::Object {
    LUMEN_OBJECT(SelfReferring)
    explicit SelfReferring(const runtime::Dynamic& label = {}) : label(label) {
        ++gAlive;
        runtime::Ref<SelfReferring> self = itself();
        runtime::Dynamic asValue(this);
    }
    ~SelfReferring() override { --gAlive; }
    runtime::Ref<SelfReferring> itself() { return this; }
    runtime::Dynamic label;
};

}  // namespace

LUMEN_CLASS(SelfReferring, "tests.SelfReferring", void) {
    b.constructor<runtime::Dynamic>({nullptr});
    b.var<&SelfReferring::label>("label");
}

TEST(CreationHold, AConstructorMayReferToItsOwnObject) {
    {
        // The label is converted to a string value inside the new-expression.
        auto made = runtime::make<SelfReferring>("converted");
        EXPECT_EQ(made->refCount(), 1u);
        EXPECT_EQ(runtime::toString(made->label), "converted");
        runtime::Ref<runtime::Object> created = runtime::Registry::findClass("tests.SelfReferring")->create({});
        EXPECT_EQ(created->refCount(), 1u);
        EXPECT_EQ(gAlive, 2);
    }
    EXPECT_EQ(gAlive, 0);  // and both are freed with their last reference
}

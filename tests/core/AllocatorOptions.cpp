// Under AddressSanitizer an allocation that cannot be served ends the program
// unless the allocator is told to fail it as the system would: the tests of
// what happens when memory runs out need the failure.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

// Hand-written members of UITest::UI_Panel (joined into the generated class).
int NumberId = 0;

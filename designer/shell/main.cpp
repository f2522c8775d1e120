// Entry point of the designer; start-up lives in the designer library.
int main()
{
    return 0;
}

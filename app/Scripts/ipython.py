# Runs once when the windowed studio starts, with the output window held
# shut. The interactive Python shell opens in its own view; nothing has to
# be prepared for it here.

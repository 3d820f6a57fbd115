object A: T
  Font..Height = 1
end
